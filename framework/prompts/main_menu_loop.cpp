#include "framework/prompts/main_menu_loop.h"

#include "framework/arithmetic/markup.h"
#include "framework/prompts/number_prompts.h"
#include "framework/prompts/regions.h"
#include "framework/text/formula.h"

namespace tutor {
namespace {

constexpr Rect kPanel = RectAt({22, 10}, {1320, 600});
constexpr Point kTitle{264, 30};
constexpr Point kFirstItem{44, 120};
constexpr Point kNextRow{0, 60};
constexpr std::size_t kRows = 8;
// An item that finds no row left stands beside the last one.
constexpr Point kOverflowItem{528, 540};

void DrawMenu(Screen& screen, const std::vector<MainMenuItem>& items) {
  ClearWorkArea(screen);
  Erase(screen, kWholePage);
  screen.platform.PaintBox({.rect = kPanel, .colour = kPaper, .fill = kTeal});
  // The program's name is no mark-up: an l in it is no litre sign.
  DrawFormulaAsWritten(screen, kTitle, kPaper, Markup("＜", screen.title, "　メニュー＞"));
  for (std::size_t row = 0; row < items.size(); ++row) {
    const Point at = row < kRows ? kFirstItem + kNextRow * row : kOverflowItem;
    DrawFormula(screen, at, row % 2 == 0 ? kYellow : kPaper, items[row].text);
  }
}

}  // namespace

void MainMenuLoop(Screen& screen, const std::vector<MainMenuItem>& items) {
  for (;;) {
    DrawMenu(screen, items);
    const std::optional<std::size_t> choice = AskMenuNumber(screen).Choice(items.size());
    ClearMenuPrompt(screen);
    if (!choice) {
      continue;
    }
    const MenuAction& lesson = items[*choice].lesson;
    if (!lesson) {
      Platform::EndProgram();
    }
    Erase(screen, kWholePage);
    lesson(screen);
  }
}

}  // namespace tutor
