#pragma once

#include "framework/prompts/start_up.h"

namespace tutor::quenby {

[[noreturn]] void QuenbyMainMenu(Screen& screen);

constexpr Program kProgram{.title = "Quenby", .main_menu = QuenbyMainMenu};

}  // namespace tutor::quenby
