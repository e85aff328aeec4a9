#pragma once

#include <string_view>

#include "framework/text/screen.h"

namespace tutor {

// Draws a text in the formula mark-up with its top-left corner `at`, and returns where the next
// character would go. No text is refused.
Point DrawFormula(Screen& screen, Point at, Colour colour, std::string_view markup);

// The same for a text that holds a name: its letters are drawn as written, where mark-up sets a, x
// and c as italic variables and l as the litre sign ℓ.
Point DrawFormulaAsWritten(Screen& screen, Point at, Colour colour, std::string_view markup);

// The width that DrawFormula takes. Paints nothing, but changes the formula state as drawing does.
float MeasureFormula(Screen& screen, std::string_view markup);

// The same for a formula that is about to be drawn: tall brackets are not used up.
float MeasureKeepingTallBrackets(Screen& screen, std::string_view markup);

}  // namespace tutor
