#include "tests/programs/catalogue/catalogue.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "quenby/main_menu.h"
#include "vorkel/main_menu.h"

namespace tutor {
namespace {

// How many items each lesson has.
constexpr std::array kQuenbyItems{2, 7, 3, 6, 1, 10, 6, 5};
constexpr std::array kVorkelItems{8, 9, 9, 2, 9, 8, 1};

}  // namespace

Program ProgramNamed(std::string_view name) {
  if (name == "quenby") {
    return quenby::kProgram;
  }
  if (name == "vorkel") {
    return vorkel::kProgram;
  }
  throw std::invalid_argument("there is no program \"" + std::string(name) + '"');
}

std::string NameOf(const Item& item) {
  return std::string(item.program.title) + '_' + std::to_string(item.lesson) + '_' +
         std::to_string(item.item);
}

int ItemsOfLesson(const Item& item) {
  return item.program.title == quenby::kProgram.title ? kQuenbyItems.at(item.lesson - 1)
                                                      : kVorkelItems.at(item.lesson - 1);
}

std::vector<Item> AllItems() {
  std::vector<Item> items;
  for (const auto& [program, lessons] : {std::pair(quenby::kProgram, kQuenbyItems.size()),
                                         std::pair(vorkel::kProgram, kVorkelItems.size())}) {
    for (Item item{program}; item.lesson <= static_cast<int>(lessons); ++item.lesson) {
      for (item.item = 0; item.item <= ItemsOfLesson(item); ++item.item) {
        items.push_back(item);
      }
    }
  }
  return items;
}

}  // namespace tutor
