#include "vorkel/add_sub_roots/drill_steps.h"

namespace tutor::vorkel {

int DrawWithSign(Dice& dice, int lowest, int highest) {
  const int size = dice.Between(lowest, highest);
  return dice.Between(0, 1) == 0 ? size : -size;
}

std::string Collected(int a, int b, int p) { return Bracketed(a, SignedNumberText(b)) + Root(p); }

TextCursor NewTaskPage(Screen& screen, std::string_view task) {
  return NewPage(screen, kShortPage).At(44, 30).Write(kBody, task, " 次の計算をしなさい。");
}

TextCursor& EraseFrom(TextCursor& page, float y) { return page.Erase({0, y}, {1760, 1500}); }

TextCursor& AskWhy(TextCursor& page, Colour colour, std::string_view reason) {
  page.Down(120).Write(kNote, "なぜ？").WaitForKey();
  return page.Gap(44).Write(colour, reason, " だから");
}

}  // namespace tutor::vorkel
