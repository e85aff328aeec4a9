#include "vorkel/add_sub_roots/drill_steps.h"

namespace tutor::vorkel {

int DrawWithSign(Dice& dice, int lowest, int highest) {
  const int size = dice.Between(lowest, highest);
  return dice.Between(0, 1) == 0 ? size : -size;
}

std::string Collected(int a, int b, int p) { return Bracketed(a, SignedNumberText(b)) + Root(p); }

TextCursor& AskWhy(TextCursor& page, Colour colour, std::string_view reason) {
  page.Down(120).Write(kNote, "なぜ？").WaitForKey();
  return page.Gap(44).Write(colour, reason, " だから");
}

}  // namespace tutor::vorkel
