#pragma once

#include <string_view>

#include "framework/lesson/text_cursor.h"

namespace tutor::vorkel {

// Clears the page and sets the task, such as "課4", for all the problems that follow.
inline TextCursor NewTaskPage(Screen& screen, std::string_view task) {
  return NewPage(screen, kShortPage).At(44, 30).Write(kBody, task, " 次の計算をしなさい。");
}

}  // namespace tutor::vorkel
