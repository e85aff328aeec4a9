#pragma once

#include <array>
#include <string>

#include "framework/text/screen.h"

namespace tutor {

// The places on the line of an approximate value and of the bounds of what rounds to it.
struct RoundingPoints {
  Point lower_bound;
  Point value;
  Point upper_bound;
};

// A number line with five labelled ticks, of which the middle three are returned. It is 600 pixels
// long, lies 100 below `corner`, and takes the pen width in force.
RoundingPoints DrawRoundingNumberLine(Screen& screen, Point corner,
                                      const std::array<std::string, 5>& labels);

}  // namespace tutor
