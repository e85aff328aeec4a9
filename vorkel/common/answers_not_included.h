#pragma once

#include <string_view>

#include "framework/text/screen.h"

namespace tutor::vorkel {

// The answer page of a textbook question whose answers the program does not hold. It says so.
void ShowAnswersNotIncluded(Screen& screen, std::string_view title);

}  // namespace tutor::vorkel
