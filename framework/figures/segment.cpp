#include "framework/figures/segment.h"

#include <cmath>

#include "framework/figures/angles.h"
#include "framework/figures/checked_numbers.h"

namespace tutor {

Point Segment::Along() const {
  const Point way = Way();
  const float length = std::hypot(way.x, way.y);
  return {Quotient(way.x, length), Quotient(way.y, length)};
}

Point Segment::Leftward() const {
  const Point along = Along();
  return {along.y, -along.x};
}

Point ArcPoint(const Segment& segment, float height, float degrees) {
  const float radians = ToRadians(degrees);
  return segment.Midpoint() + segment.Way() * (std::cos(radians) / 2) +
         segment.Leftward() * (height * std::sin(radians));
}

}  // namespace tutor
