#include "framework/figures/marks.h"

#include "framework/figures/arrow.h"
#include "framework/figures/checked_numbers.h"

namespace tutor {
namespace {

constexpr int kMostMarks = 6;
constexpr float kArcSpacing = 8;
constexpr float kChevronSpacing = 16;
constexpr float kUsualTickSpacing = 8;
constexpr float kWidestTickSpacing = 30;

int MarkCount(int wanted) { return wanted >= 1 && wanted <= kMostMarks ? wanted : 1; }

float TickSpacing(float wanted) {
  return wanted == 0 || wanted > kWidestTickSpacing ? kUsualTickSpacing : wanted;
}

// Without sines and cosines, so that a level or upright stroke comes out exactly so.
Point UnitTowards(Point from, Point to) {
  return from == to ? Point{-1, 0} : Segment{from, to}.Along();
}

}  // namespace

void DrawRightAngleMark(Screen& screen, const RightAngleMark& mark) {
  const Point vertex = mark.angle.vertex;
  const Point first = UnitTowards(vertex, mark.angle.first_arm) * mark.side;
  const Point second = UnitTowards(vertex, mark.angle.second_arm) * mark.side;
  screen.platform.PaintPolyline(
      {.points = {vertex + first, vertex + first + second, vertex + second},
       .colour = mark.colour});
}

Point DrawAngleMark(Screen& screen, const AngleMark& mark) {
  const ArcAngles arms = ComputeArcAngles(mark.angle);
  const auto sweep = [&](float radius, Colour outline, std::optional<Colour> fill) {
    if (radius > 0) {
      screen.platform.PaintCircle(
          {mark.angle.vertex, radius, outline, fill, arms.second_fraction, arms.first_fraction});
    }
  };
  if (mark.arcs > 0) {
    for (int arc = 1; arc <= MarkCount(mark.arcs); ++arc) {
      sweep(mark.radius - arc * kArcSpacing, mark.colour, std::nullopt);
    }
  } else {
    sweep(mark.radius, mark.sector_outline, mark.colour);
  }
  return DrawAngleLabel(screen, mark.angle, mark.radius, mark.label);
}

void DrawChevrons(Screen& screen, const Chevrons& chevrons) {
  const Segment& segment = chevrons.segment;
  const float share = Quotient(chevrons.ratio.first, chevrons.ratio.first + chevrons.ratio.second);
  Point tip = segment.from + segment.Way() * share;
  for (int drawn = 0; drawn < MarkCount(chevrons.count); ++drawn) {
    tip = tip + segment.Along() * kChevronSpacing;
    DrawArrowHead(screen, segment, tip, chevrons.length, chevrons.colour);
  }
}

void DrawTickMarks(Screen& screen, const TickMarks& ticks) {
  const Segment& segment = ticks.segment;
  const Point reach = segment.Leftward() * ticks.reach;
  for (int tick = 1; tick <= MarkCount(ticks.count); ++tick) {
    const float from_midpoint = ticks.offset + tick * TickSpacing(ticks.spacing);
    const Point centre = segment.Midpoint() + segment.Along() * from_midpoint;
    screen.platform.PaintLine({centre + reach, centre - reach, ticks.colour});
  }
}

}  // namespace tutor
