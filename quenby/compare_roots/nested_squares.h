#pragma once

#include "framework/text/screen.h"
#include "quenby/common/square_labels.h"

namespace tutor::quenby {

// Shows why the larger number has the larger root: a small square in the corner of a big one, first
// with their areas and then, a key apart, with each side. The figure replaces the one before, and
// is never to scale. Leaves the pen width at 4.
void DrawTwoNestedSquares(Screen& screen, const SquareLabels& small, const SquareLabels& big);

void EraseNestedSquares(Screen& screen);

}  // namespace tutor::quenby
