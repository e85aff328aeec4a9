#pragma once

#include <string_view>

#include "framework/prompts/start_up.h"

namespace tutor {

// The program of an executable's name. Throws std::invalid_argument for another name.
Program ProgramNamed(std::string_view name);

}  // namespace tutor
