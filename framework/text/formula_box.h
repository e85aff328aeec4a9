#pragma once

#include <string_view>

#include "framework/text/text_box.h"

// Formulas centred in boxes. The box never depends on the formula, so drawing it again with another
// formula covers the first. Each routine returns its starting point moved to the box's right edge.

namespace tutor {

// The box has its top-left `corner` as given. `nudge` moves the formula within it.
Point DrawFormulaInBox(Screen& screen, Point corner, const BoxStyle& box, std::string_view markup,
                       Point nudge = {});

// The formula stays on the line of `at`, and the box is set around it.
Point DrawFormulaInBoxAtLine(Screen& screen, Point at, const BoxStyle& box,
                             std::string_view markup);

Point DrawTwoFormulasInBox(Screen& screen, Point corner, const BoxStyle& box,
                           std::string_view upper, std::string_view lower);

}  // namespace tutor
