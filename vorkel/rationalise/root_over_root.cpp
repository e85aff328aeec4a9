// 例6-2 to 例6-4: a root over a root, with no coefficient, with one and with two.

#include <algorithm>

#include "framework/lesson/vocabulary.h"
#include "vorkel/rationalise/items.h"

namespace tutor::vorkel {
namespace {

// √q/(c√p). The primes all differ, so the answer never reduces.
struct RootOverRoot {
  int p = 0;
  int q = 0;
  int c = 1;
};

RootOverRoot MakeBareRoots(Dice& dice) {
  PrimePickList primes;
  return {.p = primes.Pick(dice, 4), .q = primes.Pick(dice, 5)};
}

RootOverRoot MakeRootsAndCoefficient(Dice& dice) {
  PrimePickList primes;
  return {.p = primes.Pick(dice, 3), .q = primes.Pick(dice, 3), .c = primes.Pick(dice, 3)};
}

// Erases a drill's row, from `headroom` above its line, and all below it. The rows of the drills
// before it stay.
TextCursor& StartRow(TextCursor& page, float y, float headroom = 40) {
  return page.EraseFrom(y - headroom).At(44, y);
}

void ShowBareRoots(TextCursor& page, RootOverRoot problem) {
  const int p = problem.p;
  const int q = problem.q;
  page.EraseFrom(30);
  page.At(44, 30).Write(kBody, "例6-2 次の数の分母を有理化しなさい。");
  page.At(176, 130).Write(kBody, Fraction(Root(q), Root(p)), "=");
  Blank::OnLine(page.Gap(10), kResultBox).Reveal(Fraction(Root(p * q), p));
}

void ShowCoefficientBelow(TextCursor& page, RootOverRoot problem) {
  const auto [p, q, c] = problem;
  StartRow(page, 290).Write(kBody, "例6-3 ");
  page.Write(kBody, Fraction(Root(q), Markup(c, Root(p))), "=");
  Blank::OnLine(page.Gap(10), kResultBox).Reveal(Fraction(Root(p * q), p * c));
}

// p√q/(c√p), by way of p②/(c×①). Mark-up cannot hold boxes, so that fraction is built by hand.
void ShowCoefficientThatCancels(TextCursor& page, RootOverRoot problem) {
  const auto [p, q, c] = problem;
  // The numerator's box stands 39 above the line, and further with the wide pen of an earlier item.
  StartRow(page, 450, 50).Write(kBody, "例6-4 ");
  page.Write(kBody, Fraction(Markup(p, Root(q)), Markup(c, Root(p))), "=").WaitForKey();

  TextCursor above = page;
  above.Shift({0, -32}).Write(kBody, p);
  const Blank numerator = Blank::OnLine(above, kResultBox.Sized(108, 58), "②");
  TextCursor below = page;
  below.Shift({0, 38}).Write(kBody, c, "*");
  const Blank denominator = Blank::OnLine(below, kResultBox.Sized(72, 48), "①");

  const float bar_end = std::max(above.x(), below.x());
  const float bar_y = page.y() + 25;
  page.Pen(4);
  page.screen().platform.PaintLine({{page.x(), bar_y}, {bar_end, bar_y}, kBody});
  page.Pen(2);  // Stays in force, also for the items that follow.
  page.Tab(bar_end + 10).Write(kBody, "=");
  const Blank result = Blank::OnLine(page.Gap(10), kResultBox, "③");

  denominator.Reveal(p);
  numerator.Reveal(Root(p * q));
  result.Reveal(Fraction(Root(p * q), c));
}

}  // namespace

void RationaliseRootDrills(Screen& screen) {
  TextCursor page = NewPage(screen);
  RootOverRoot last = DrillLoop(page, MakeBareRoots, ShowBareRoots);
  page.Gap(88).Write(kEmphasis, "分子は、", Root(last.q, "*", last.p)).WaitForKey();

  last = DrillLoop(page, MakeRootsAndCoefficient, ShowCoefficientBelow);
  page.Gap(88).Write(kEmphasis, "分母は、", last.c, "*", last.p);

  last = DrillLoop(page, MakeRootsAndCoefficient, ShowCoefficientThatCancels);
  page.Gap(88).Write(kEmphasis, last.p, "で約分する");
}

}  // namespace tutor::vorkel
