#pragma once

#include "framework/text/screen.h"

namespace tutor {

struct Brace {
  Point at;          // The top-left corner of its place.
  float height = 0;  // Of the lines it groups. Below 35 the brace folds on itself.
  Colour colour = kBody;
};

// Draws a tall "{" before lines that start 40 pixels to the right, such as a system of equations.
void DrawBrace(Screen& screen, const Brace& brace);

}  // namespace tutor
