#pragma once

#include <string>
#include <string_view>

#include "framework/lesson/dice.h"
#include "framework/lesson/text_cursor.h"

// What the drills of this lesson have in common.

namespace tutor::vorkel {

// A size from `lowest` to `highest`, and then a sign for it: two draws.
int DrawWithSign(Dice& dice, int lowest, int highest);

// a√p + b√p written as (a+b)√p, with the bracket not yet worked out.
std::string Collected(int a, int b, int p);

// Asks why, well below the line written last, and after a key gives the reason beside the question.
TextCursor& AskWhy(TextCursor& page, Colour colour, std::string_view reason);

}  // namespace tutor::vorkel
