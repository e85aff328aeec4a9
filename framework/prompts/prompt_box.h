#pragma once

#include <string_view>

#include "framework/text/plain_text.h"

namespace tutor {

// A dark box that tells the pupil what the program is waiting for.
inline void DrawPromptBox(Screen& screen, const Rect& box, Colour fill, std::string_view text) {
  screen.platform.PaintBox({.rect = box, .colour = kYellow, .fill = fill});
  DrawPlainText(screen, box.from + Point{32, 9}, kGreen, text);
}

}  // namespace tutor
