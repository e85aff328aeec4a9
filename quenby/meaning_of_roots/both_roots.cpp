#include "quenby/meaning_of_roots/both_roots.h"

#include "framework/lesson/vocabulary.h"

namespace tutor::quenby {

void BothRootsDrill(TextCursor& page, const DrillRow& row, RootAndSquare (*pick)(Dice&),
                    std::string_view conjunction) {
  DrillLoop(page, pick, [&](TextCursor& line, const RootAndSquare& number) {
    row.Begin(line, kBody).Write(kEmphasis, number.square).WaitForKey();
    line.Gap(50).Write(kAnswer, number.root, conjunction, "-", number.root);
  });
}

RootAndSquare PickIntegerUnderSign(Dice& dice, int highest) {
  const int number = PickNonSquare(dice, highest);
  return {.root = Root(number), .square = Markup(number)};
}

TextCursor& WriteAnswerRow(TextCursor& page, std::string_view label, const RootAndSquare& number) {
  const float left = page.x();
  page.Write(kBody, label).Tab(left + 81).Write(kEmphasis, number.square).WaitForKey();
  return page.Tab(left + 189).Write(kAnswer, number.root, "　と -", number.root);
}

}  // namespace tutor::quenby
