#pragma once

#include <string_view>

#include "framework/text/screen.h"

namespace tutor {

// The pause between two steps: asks for any key. A key typed ahead counts.
void WaitForKey(Screen& screen);

// The same with a message of the caller's. Returns the key.
Key ShowMessageAndWaitForKey(Screen& screen, std::string_view message);

// Drops the keys typed ahead.
void FlushKeys(Screen& screen);

}  // namespace tutor
