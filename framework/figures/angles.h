#pragma once

#include <string>

#include "platform/coordinates.h"

// A direction is in radians, counter-clockwise as seen on the screen: 0 is right and kPi / 2 is up.

namespace tutor {

// The π of all figures.
constexpr float kPi = 3.14159F;

constexpr float ToDegrees(float radians) { return radians * 180 / kPi; }
constexpr float ToRadians(float degrees) { return degrees * kPi / 180; }

// From 0 up to a full turn. A point seen from itself lies to the left.
float ComputeDirection(Point from, Point to);

// The point that lies at a distance from another in a direction.
Point PointTowards(Point from, float direction, float distance);

// The counter-clockwise sweep from the first arm to the second. Each arm is any point on it.
struct Angle {
  Point vertex;
  Point first_arm;
  Point second_arm;

  // The rest of the full turn.
  constexpr Angle Reversed() const { return {vertex, second_arm, first_arm}; }
};

struct ArcAngles {
  float first_arm = 0;
  float second_arm = 0;
  float bisector = 0;  // May be more than a full turn.
  // The same arms as a Circle counts them. It runs clockwise, so from the second to the first.
  float first_fraction = 0;
  float second_fraction = 0;
};

ArcAngles ComputeArcAngles(const Angle& angle);

// The size of the sweep, rounded to a tenth of a degree: "90", "270", "26.6".
std::string AngleInDegrees(const Angle& angle);

}  // namespace tutor
