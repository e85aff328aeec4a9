#pragma once

#include <functional>
#include <string_view>

#include "platform/platform.h"

namespace tutor::qt {

// Runs a program in a window of the desktop until it returns, and gives the process's exit status.
int RunInWindow(std::string_view title, const std::function<void(Platform&)>& program);

}  // namespace tutor::qt
