#pragma once

#include <string_view>
#include <vector>

#include "framework/prompts/main_menu_loop.h"

namespace tutor {

// Offers a lesson's items in a line of plain text under whatever the page shows, and runs the one
// chosen, again and again. The number after the last item's is 終了, and returns.
void SubMenuLoop(Screen& screen, std::string_view item_line, const std::vector<MenuAction>& items);

}  // namespace tutor
