#pragma once

#include <string>

#include "framework/text/screen.h"

namespace tutor::quenby {

// What is written at a square, in formula mark-up.
struct SquareLabels {
  std::string side;
  std::string area;
};

struct ThreeSquares {
  SquareLabels small;
  SquareLabels middle;
  SquareLabels big;
};

// Three squares on one bottom-left corner, in the right half of the page. Replaces the figure that
// stood there, even if its labels were the longest that a pupil can type.
void DrawThreeNestedSquares(Screen& screen, const ThreeSquares& labels);

}  // namespace tutor::quenby
