#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "framework/text/screen.h"

namespace tutor {

// A lesson, or an item of one: it runs on the screen and returns to the menu that chose it.
using MenuAction = std::function<void(Screen&)>;

struct MainMenuItem {
  std::string_view text;  // Formula mark-up, beginning with the item's number.
  MenuAction lesson;      // None for the item that ends the program.
};

// Shows the items on the menu panel and runs the lesson chosen, each on a blank page, until the
// pupil ends the program.
[[noreturn]] void MainMenuLoop(Screen& screen, const std::vector<MainMenuItem>& items);

}  // namespace tutor
