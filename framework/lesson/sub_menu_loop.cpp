#include "framework/lesson/sub_menu_loop.h"

#include "framework/prompts/number_prompts.h"
#include "framework/prompts/regions.h"

namespace tutor {

void SubMenuLoop(Screen& screen, std::string_view item_line, const std::vector<MenuAction>& items) {
  for (;;) {
    const Entry entry = PromptAndReadNumber(screen, item_line);
    ClearBottomBand(screen);
    const std::optional<std::size_t> choice = entry.Choice(items.size() + 1);
    if (choice == items.size()) {
      return;
    }
    if (choice) {
      items[*choice](screen);
    }
  }
}

}  // namespace tutor
