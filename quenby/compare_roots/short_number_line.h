#pragma once

#include "quenby/common/number_line.h"

namespace tutor::quenby {

// `minus_two` is the place of −2.
NumberLine DrawNumberLineMinus2To2(Screen& screen, Point minus_two);

// The second label stands higher than the first, so that neighbours do not collide.
void PlotTwoPointsOnLine(Screen& screen, const NumberLine& line, const LabelledValue& first,
                         const LabelledValue& second);

// A dotted arc under the line shows how far the point is from 0, which it must not be itself.
void PlotPointWithArcFromZero(Screen& screen, const NumberLine& line, const LabelledValue& point,
                              Colour colour);

}  // namespace tutor::quenby
