#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/text/screen.h"

namespace tutor {

// Lets the pupil type up to nine of the digits, "-", "." and "/", until Enter. Backspace clears the
// whole entry, and so does any key after a tenth character. Leaves nothing on the screen.
std::string ReadAnswer(Screen& screen);

// The value of an entry, with its first "/" as a division. Dividing by 0 gives no value.
std::optional<float> ParseAnswer(std::string_view entry);

}  // namespace tutor
