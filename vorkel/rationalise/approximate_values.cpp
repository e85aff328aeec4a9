// 例題1: approximate values, worked out from those of √2 and √3.

#include <array>
#include <string_view>

#include "framework/lesson/vocabulary.h"
#include "vorkel/common/rationalising.h"
#include "vorkel/rationalise/items.h"
#include "vorkel/rationalise/known_root.h"

namespace tutor::vorkel {
namespace {

// The number a√p that a problem comes to, where √p is known.
struct Multiple {
  KnownRoot known;
  int a = 0;
};

// 2, 3, 4, 5 or 10.
int PickEasyFactor(Dice& dice) {
  const int factor = dice.Between(2, 6);
  return factor == 6 ? 10 : factor;
}

Multiple MakeRootToSimplify(Dice& dice) {
  const std::array choices{Multiple{kRootOfTwo, PickEasyFactor(dice)},
                           Multiple{kRootOfThree, PickEasyFactor(dice)}};
  return choices.at(dice.Between(0, 1));
}

Multiple MakeFractionToRationalise(Dice& dice) {
  return {.known = dice.Between(2, 3) == 2 ? kRootOfTwo : kRootOfThree, .a = dice.Between(2, 8)};
}

// Erases the page from `y` down and sets the task there.
void SetTask(TextCursor& page, float y, std::string_view label, KnownRoot known) {
  page.EraseFrom(y);
  page.At(44, y).Write(kNote, label, known.Equation(), "として、次の数の値を求めなさい。");
}

void ShowRootToSimplify(TextCursor& page, Multiple problem) {
  constexpr BoxStyle kFactorBox = kResultBox.Sized(108, 90);
  const auto [known, a] = problem;
  SetTask(page, 30, "例題1-1 ", known);
  page.Down(90).Write(kBody, Root(known.RadicandOfMultiple(a)), "=");
  const Blank coefficient = Blank::OnLine(page.Gap(10), kFactorBox, "①");
  page.Write(kBody, Root(known.radicand), "=");
  const Blank factor = Blank::OnLine(page.Gap(10), kFactorBox, "②");
  page.Write(kBody, "*", known.value, "=");
  const Blank product = Blank::OnLine(page.Gap(10), kResultBox.Sized(216, 90), "③");

  coefficient.Reveal(a);
  factor.Reveal(a);
  product.Reveal(known.ValueOfMultiple(a));
}

void ShowFractionToRationalise(TextCursor& page, Multiple problem) {
  const auto [known, a] = problem;
  const int p = known.radicand;
  SetTask(page, 240, "例題1-2 ", known);
  page.Down(90).Write(kBody, " ", Fraction(a * p, Root(p))).WaitForKey();
  page.Write(kBody, "=", ExtendedByRoot(a * p, p)).WaitForKey();
  page.Write(kBody, "=", Rationalised(a * p, p)).WaitForKey();
  page.Write(kEmphasis, "=", a, Root(p)).WaitForKey();
  page.Down(90).Write(kBody, "=", a, "*", known.value).WaitForKey();
  page.Write(kAnswer, "=", known.ValueOfMultiple(a));
}

}  // namespace

void ApproximationDrills(Screen& screen) {
  TextCursor page = NewPage(screen);
  DrillLoop(page, MakeRootToSimplify, ShowRootToSimplify);
  DrillLoop(page, MakeFractionToRationalise, ShowFractionToRationalise);
  page.At(44, 570).Write(kBody, "教科書 問9　をしなさい。");
}

}  // namespace tutor::vorkel
