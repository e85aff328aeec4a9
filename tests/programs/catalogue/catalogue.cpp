#include "tests/programs/catalogue/catalogue.h"

#include <stdexcept>
#include <string>

#include "quenby/main_menu.h"
#include "vorkel/main_menu.h"

namespace tutor {

Program ProgramNamed(std::string_view name) {
  if (name == "quenby") {
    return quenby::kProgram;
  }
  if (name == "vorkel") {
    return vorkel::kProgram;
  }
  throw std::invalid_argument("there is no program \"" + std::string(name) + '"');
}

}  // namespace tutor
