#pragma once

#include <string_view>

#include "framework/text/screen.h"

// The style of prompts and sub-menus: small, bold, full-width characters 16 pixels apart. Its only
// mark is "^", which leaves the next character half-width and raised. Both routines leave the font
// bold and return where the next character would go.

namespace tutor {

Point DrawPlainText(Screen& screen, Point at, Colour colour, std::string_view text);

// Drops half-width blanks, but takes one step for a text that has nothing else.
Point DrawChars(Screen& screen, Point at, Colour colour, std::string_view text);

}  // namespace tutor
