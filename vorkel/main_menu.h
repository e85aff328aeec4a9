#pragma once

#include "framework/prompts/start_up.h"

namespace tutor::vorkel {

[[noreturn]] void VorkelMainMenu(Screen& screen);

constexpr Program kProgram{.title = "Vorkel", .main_menu = VorkelMainMenu};

}  // namespace tutor::vorkel
