#pragma once

#include "framework/text/screen.h"

namespace tutor {

// A disc of one colour. The pen in force adds half its width to the radius.
inline void DrawDot(Screen& screen, Point centre, float radius, Colour colour) {
  screen.platform.PaintCircle(
      {.centre = centre, .radius = radius, .colour = colour, .fill = colour});
}

}  // namespace tutor
