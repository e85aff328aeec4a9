#pragma once

#include <string_view>

#include "framework/text/screen.h"
#include "platform/runtime_error.h"

namespace tutor {

struct Program {
  std::string_view title;
  void (*main_menu)(Screen& screen);
};

// Prepares the platform and runs the program. Returns when it has ended or its window is closed.
void StartUp(Platform& platform, const Program& program);

// Seeds the random numbers with the clock's hours + minutes + seconds.
void ReseedFromClock(Platform& platform);

// The final screen after a run-time error: it stays until the window is closed.
[[noreturn]] void ShowRuntimeError(Screen& screen, const RuntimeError& error);

}  // namespace tutor
