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

// Clears the page and sets the task, such as "課4", for all the problems that follow.
TextCursor NewTaskPage(Screen& screen, std::string_view task);

// Erases the page from `y` down.
TextCursor& EraseFrom(TextCursor& page, float y);

// Asks why, well below the line written last, and after a key gives the reason beside the question.
TextCursor& AskWhy(TextCursor& page, Colour colour, std::string_view reason);

}  // namespace tutor::vorkel
