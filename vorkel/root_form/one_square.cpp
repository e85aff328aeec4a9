// 例3: one square leaves the root, as a factor and then as a denominator.

#include "framework/lesson/vocabulary.h"
#include "vorkel/common/root_multiple.h"
#include "vorkel/root_form/items.h"
#include "vorkel/root_form/step_blanks.h"

namespace tutor::vorkel {
namespace {

void ShowSquareFactor(TextCursor& page, const RootMultiple& problem) {
  const auto [a, b] = problem;
  page.EraseFrom(30);
  page.At(40, 30).Write(kBody, "例3 a!bﾝ の形にしなさい。");

  // √(①×②) = √①×√② = ③√②
  page.At(67, 120).Write(kBody, Root(a * a * b), "=");
  const Blank square = StepBlankAfter(page, "#      ﾝ", 32, "①");
  page.Shift({10, kStepBlankDrop}).Write(kBody, "*").Shift({0, -kStepBlankDrop});
  const Blank rest = StepBlank(page, 10, "②");
  const Blank square_apart = StepBlankAfter(page, "=#  ﾝ", 64, "①");
  const Blank rest_apart = StepBlankAfter(page, "*#  ﾝ", 60, "②");
  const Blank outside = StepBlankAfter(page, "=", 37, "③");
  const Blank inside = StepBlankAfter(page, "#  ﾝ", 32, "②");

  square.Reveal(a * a);
  rest.Reveal(b);
  square_apart.Reveal(a * a);
  rest_apart.Reveal(b);
  outside.Reveal(a);
  inside.Reveal(b);
}

// √(p/q²) = √p/q.
struct SquareDenominator {
  int p;
  int q;
};

SquareDenominator MakeSquareDenominator(Dice& dice) {
  PrimePickList primes;
  return {.p = primes.Pick(dice, 6), .q = primes.Pick(dice, 5)};
}

void ShowSquareDenominator(TextCursor& page, const SquareDenominator& problem) {
  constexpr BoxStyle kPartBox = kResultBox.Sized(150, 60);
  const auto [p, q] = problem;
  page.EraseFrom(320);
  page.At(84, 400).Write(kBody, TallRoot(Fraction(p, q * q)), "=").Gap(10);

  // A fraction of two boxes, with its bar level with the problem's.
  const Point bar{page.x(), page.screen().formula.tbboyaky - 3};
  page.Pen(4);
  page.screen().platform.PaintLine({bar, bar + Point{kPartBox.size.width, 0}, kBody});
  page.Pen(3);
  const Blank numerator = Blank::AtCorner(TextCursor(page).Shift({0, -45}), kPartBox, "②");
  const Blank denominator = Blank::AtCorner(TextCursor(page).At(bar.x, bar.y + 8), kPartBox, "①");
  page.Gap(kPartBox.size.width + 10).Write(kBody, "=").Gap(10);
  const Blank result = Blank::OnLine(page, kResultBox, "③");

  denominator.Reveal(Root(q * q));
  numerator.Reveal(Root(p));
  result.Reveal(Fraction(Root(p), q));
}

}  // namespace

void RootFormExample3Drills(Screen& screen) {
  TextCursor page = NewPage(screen);
  DrillLoop(page, MakeRootMultiple, ShowSquareFactor);
  page.Down(90).Write(kAnswer, "平方数の因数をさがす！");
  page.Down(60).Write(kEmphasis, "平方数…2乗した数(1,4,9,16…)").WaitForKey();

  const auto [p, q] = DrillLoop(page, MakeSquareDenominator, ShowSquareDenominator);
  page.Erase({880, 100}, {1320, 1300});
  page.Gap(88).Write(kEmphasis, Fraction(1, q), Root(p), " でもよい").WaitForKey();
  page.At(44, 570).Write(kNote, "教科書 問4　をしなさい。");
}

}  // namespace tutor::vorkel
