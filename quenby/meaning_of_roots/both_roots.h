#pragma once

#include <string_view>

#include "framework/lesson/text_cursor.h"
#include "quenby/common/drill_row.h"
#include "quenby/common/square_picks.h"

// What the items share that ask for both square roots of a number.

namespace tutor::quenby {

// Shows a square and, after a key, its two roots with `conjunction` between them.
void BothRootsDrill(TextCursor& page, const DrillRow& row, RootAndSquare (*pick)(Dice&),
                    std::string_view conjunction = "と");

// A whole number from 2 to `highest`, with its root under the sign. A perfect square gives way to
// the next number.
RootAndSquare PickIntegerUnderSign(Dice& dice, int highest);

// A line of the answers to the textbook, from the cursor: the label, the square and, after a key,
// its two roots.
TextCursor& WriteAnswerRow(TextCursor& page, std::string_view label, const RootAndSquare& number);

}  // namespace tutor::quenby
