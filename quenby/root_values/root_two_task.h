#pragma once

#include <string_view>

#include "framework/lesson/text_cursor.h"

namespace tutor::quenby {

// Opens a task of narrowing √2 down: the task, and ①<√2<② with its bounds to be found, each
// followed by a key. Leaves the cursor behind the ②.
inline void PoseRoot2Task(TextCursor& page, std::string_view task) {
  constexpr Point kBounds{176, 110};
  page.At(44, 30).Write(kBody, task).WaitForKey();
  // The second writing leaves only the root in the colour of the first.
  page.At(kBounds).Write(kEmphasis, "①<!2ﾝ<②");
  page.At(kBounds).Write(kBody, "①<  <②").WaitForKey();
}

}  // namespace tutor::quenby
