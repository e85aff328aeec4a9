#include "framework/figures/angle_label.h"

#include <cmath>

#include "framework/arithmetic/markup.h"
#include "framework/text/formula.h"
#include "framework/text/label_text.h"

namespace tutor {
namespace {

constexpr float kLabelHeight = 44;
constexpr float kFractionLabelHeight = 80;

// A label of either style takes the room of a formula.
Size MeasureLabel(Screen& screen, std::string_view text) {
  const float width = MeasureKeepingTallBrackets(screen, text);
  return {width, HoldsFraction(text) ? kFractionLabelHeight : kLabelHeight};
}

}  // namespace

Point DrawAngleLabel(Screen& screen, const Angle& angle, float distance, const FigureLabel& label) {
  const Size size = MeasureLabel(screen, label.text);
  const float bisector = ComputeArcAngles(angle).bisector;
  // As the bisector turns, the label slides round the anchor and keeps to its far side.
  const Point anchor = PointTowards(angle.vertex, bisector, distance);
  const Point to_corner{size.width * (std::cos(bisector) - 1) / 2,
                        -size.height * (std::sin(bisector) + 1) / 2};
  const auto draw = label.style == LabelStyle::kLabelText ? DrawLabelText : DrawFormula;
  return draw(screen, anchor + to_corner + label.nudge, label.colour, label.text);
}

}  // namespace tutor
