#include "framework/figures/dimension_arc.h"

#include <cmath>

#include "framework/figures/checked_numbers.h"
#include "framework/figures/segment.h"

namespace tutor {
namespace {

constexpr float kHeightUnit = 16;
constexpr float kDotRadius = 0.5F;

float HeightInPixels(float height) {
  return height > 0 && height < kHeightUnit ? height * kHeightUnit : std::abs(height);
}

}  // namespace

Point DrawDimensionArc(Screen& screen, const DimensionArc& arc) {
  const Segment segment{arc.from, arc.to};
  const float height = HeightInPixels(arc.height);
  const bool on_right = arc.side == ArcSide::kRight;
  const float start = on_right ? 180 : 0;
  for (const float degrees : Steps(start, start + 180, arc.dot_step)) {
    DrawDot(screen, ArcPoint(segment, height, degrees), kDotRadius, arc.dot_colour);
  }

  // Of the two angles that the ends make at the apex, the label stands in the outer one.
  const Point apex = ArcPoint(segment, height, start + 90);
  const Angle angle{apex, arc.from, arc.to};
  DrawAngleLabel(screen, on_right ? angle : angle.Reversed(), 0,
                 {arc.label, arc.label_colour, arc.label_nudge, arc.label_style});
  return apex;
}

}  // namespace tutor
