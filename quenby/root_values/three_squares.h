#pragma once

#include "framework/text/screen.h"
#include "quenby/common/square_labels.h"

namespace tutor::quenby {

struct ThreeSquares {
  SquareLabels small;
  SquareLabels middle;
  SquareLabels big;
};

// Three squares on one bottom-left corner, in the right half of the page. Replaces a figure whose
// labels were short.
void DrawThreeNestedSquares(Screen& screen, const ThreeSquares& labels);

// Removes the figure, even if its labels are the longest that a pupil can type.
void EraseThreeNestedSquares(Screen& screen);

}  // namespace tutor::quenby
