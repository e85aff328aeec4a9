#include "framework/figures/angles.h"

#include <cmath>

#include "framework/arithmetic/number_text.h"

namespace tutor {
namespace {

constexpr float kFullTurn = 2 * kPi;

float ArcFraction(float direction) { return 1 - direction / kFullTurn; }

}  // namespace

float ComputeDirection(Point from, Point to) {
  const Point way = to - from;
  if (way.y == 0) {
    return way.x > 0 ? 0 : kPi;
  }
  const float upright = way.y < 0 ? kPi / 2 : 3 * kPi / 2;
  return upright + std::atan(way.x / way.y);
}

Point PointTowards(Point from, float direction, float distance) {
  return from + Point{std::cos(direction), -std::sin(direction)} * distance;
}

ArcAngles ComputeArcAngles(const Angle& angle) {
  const float first = ComputeDirection(angle.vertex, angle.first_arm);
  const float second = ComputeDirection(angle.vertex, angle.second_arm);
  const bool passes_zero = first > second;
  return {.first_arm = first,
          .second_arm = second,
          .bisector = (first + second) / 2 + (passes_zero ? kPi : 0),
          .first_fraction = ArcFraction(first),
          .second_fraction = ArcFraction(second)};
}

std::string AngleInDegrees(const Angle& angle) {
  const ArcAngles arms = ComputeArcAngles(angle);
  const float sweep = arms.second_arm - arms.first_arm;
  const float degrees = ToDegrees(sweep < 0 ? sweep + kFullTurn : sweep);
  return NumberText(std::round(10 * degrees) / 10);
}

}  // namespace tutor
