#pragma once

#include <string_view>

#include "framework/lesson/text_cursor.h"

namespace tutor {

struct AnswerPageTitle {
  std::string_view text;
  float x = 0;
  Colour colour = kNote;
};

// Opens a page of answers to the textbook: clears it and writes the title in the top line. Returns
// the cursor behind the title, whose x is the margin.
inline TextCursor AnswerPage(Screen& screen, const AnswerPageTitle& title,
                             const Rect& cleared = kWholePage) {
  return NewPage(screen, cleared).At(title.x, 30).Write(title.colour, title.text);
}

}  // namespace tutor
