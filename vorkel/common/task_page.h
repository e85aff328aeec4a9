#pragma once

#include <string_view>

#include "framework/lesson/text_cursor.h"

// The page of a 課 drill, on which the task stays while problems come and go under it.

namespace tutor::vorkel {

// Clears the page and sets the task, such as "課4", for all the problems that follow.
inline TextCursor NewTaskPage(Screen& screen, std::string_view task) {
  return NewPage(screen, kShortPage).At(44, 30).Write(kBody, task, " 次の計算をしなさい。");
}

// Erases the page from `y` down.
inline TextCursor& EraseFrom(TextCursor& page, float y) { return page.Erase({0, y}, {1760, 1500}); }

}  // namespace tutor::vorkel
