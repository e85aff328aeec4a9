#pragma once

#include <initializer_list>
#include <string_view>

#include "framework/lesson/text_cursor.h"

namespace tutor {

// Opens a lesson with what it is for: "<めあて>" and the sentences under it. Clears nothing and
// waits for nothing. Returns the cursor behind the last sentence.
TextCursor AimScreen(Screen& screen, std::initializer_list<std::string_view> sentences);

}  // namespace tutor
