// 例6-1: a whole number over a root.

#include "framework/lesson/vocabulary.h"
#include "vorkel/common/rationalising.h"
#include "vorkel/rationalise/items.h"

namespace tutor::vorkel {
namespace {

// q/√p. The primes differ, so the answer never reduces.
struct WholeOverRoot {
  int p = 0;
  int q = 0;
};

WholeOverRoot MakeWholeOverRoot(Dice& dice) {
  PrimePickList primes;
  return {.p = primes.Pick(dice, 4), .q = primes.Pick(dice, 6)};
}

void ShowWholeOverRoot(TextCursor& page, WholeOverRoot problem) {
  const auto [p, q] = problem;
  page.EraseFrom(30);
  page.At(44, 30).Write(kBody, "例6-1 次の数の分母を有理化しなさい。");
  page.At(176, 130).Write(kBody, Fraction(q, Root(p)), "=");
  Blank::OnLine(page.Gap(10), kResultBox.Sized(220, 90)).Reveal(Rationalised(q, p));
}

// `page` stands behind the answer box of the problem.
void ExplainRule(TextCursor& page, WholeOverRoot problem) {
  const auto [p, q] = problem;
  page.At(page.x() + 88, 80).Write(kEmphasis, "分子に分母をつけ、");
  page.Down(60).Write(kEmphasis, "分母の! ﾝをとる！");
  page.Down(60).Gap(44).Write(kNote, "なぜ？").WaitForKey();

  page.At(176, 300).Write(kEmphasis, Fraction(q, Root(p))).WaitForKey();
  page.At(page.x(), 300).Write(kBody, "=", ExtendedByRoot(q, p)).WaitForKey();
  const float reason_x = page.x() + 88;
  page.Down(120).Write(kEmphasis, "=", Rationalised(q, p)).WaitForKey();

  page.At(reason_x, 320).Write(kAnswer, "分母の! ﾝを、");
  page.Down(60).Write(kAnswer, "分母と分子にかけたから");
}

}  // namespace

void RationaliseWholeDrill(Screen& screen) {
  TextCursor page = NewPage(screen);
  const WholeOverRoot last = DrillLoop(page, MakeWholeOverRoot, ShowWholeOverRoot);
  ExplainRule(page, last);
}

}  // namespace tutor::vorkel
