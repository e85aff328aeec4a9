#pragma once

#include <gmock/gmock.h>

#include "tests/support/printers.h"

// Matchers for places that come out of roots and sines: right to a fiftieth of a pixel.

namespace tutor {

inline testing::Matcher<Point> IsNear(Point place) {
  constexpr float kTolerance = 0.02F;
  return testing::AllOf(testing::Field("x", &Point::x, testing::FloatNear(place.x, kTolerance)),
                        testing::Field("y", &Point::y, testing::FloatNear(place.y, kTolerance)));
}

inline testing::Matcher<Line> IsLine(Point from, Point to, Colour colour = kBody) {
  return testing::FieldsAre(IsNear(from), IsNear(to), colour);
}

inline testing::Matcher<WrittenFormula> IsFormula(Point at, Colour colour, const char* markup) {
  return testing::FieldsAre(IsNear(at), colour, markup);
}

}  // namespace tutor
