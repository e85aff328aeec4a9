// Five drills in which the pupil finds the rules for products and quotients before they are taught.
// Each has a band of the page to itself, so the finished ones stay in view above it.

#include "framework/arithmetic/square_root.h"
#include "framework/lesson/vocabulary.h"
#include "vorkel/root_products/items.h"

namespace tutor::vorkel {
namespace {

constexpr BoxStyle kNumberBox = kResultBox.Sized(120, 60);
constexpr BoxStyle kGreenNumberBox{kNumberBox.size, kAnswer, kEmphasis, kGreen};
constexpr BoxStyle kRootBox = kStepBox.Sized(160, 60);

struct Radicands {
  int a = 0;
  int b = 0;

  int Product() const { return a * b; }
};

// None of √a, √b and √ab is whole, so a and b also differ.
Radicands MakeIrrationalProduct(Dice& dice) {
  for (;;) {
    const int a = dice.Between(2, 11);
    if (IsPerfectSquare(a)) {
      continue;
    }
    const int b = dice.Between(2, 11);
    if (!IsPerfectSquare(b) && !IsPerfectSquare(a * b)) {
      return {a, b};
    }
  }
}

// Clears the page from `top` down, heads the band, and goes to the place of its problem.
TextCursor& StartBand(TextCursor& page, float top, std::string_view number) {
  page.EraseFrom(top);
  page.At(44, top).Write(kBody, "課1", number, " 次の計算をしなさい。");
  return page.At(176, top + 80);
}

// √b×√b = b
void DrillRootTimesItself(TextCursor& page) {
  const auto make = [](Dice& dice) { return PickNonSquare(dice, 21); };
  const int last = DrillLoop(page, make, [](TextCursor& band, int b) {
    StartBand(band, 30, "①").Write(kBody, Root(b), "*", Root(b), "=");
    Blank::OnLine(band.Gap(10), kNumberBox).Reveal(b);
  });
  page.Gap(80).Write(kNote, "なぜ？").WaitForKey();
  page.Gap(80).Write(kEmphasis, BracketSquared(Root(last)), " だから").WaitForKey();
}

// (√a×√b)(√a×√b) = ab. Every fourth problem has b = a.
void DrillProductTimesItself(TextCursor& page) {
  const auto make = [posed = 0](Dice& dice) mutable {
    const int a = PickNonSquare(dice, 11);
    const int b = PickNonSquare(dice, 11);
    return Radicands{a, ++posed % 4 == 0 ? a : b};
  };
  const auto [a, b] = DrillLoop(page, make, [](TextCursor& band, Radicands problem) {
    const std::string product = Bracketed(Root(problem.a), "*", Root(problem.b));
    StartBand(band, 230, "②").Tab(88).Write(kBody, product, product, "=").Gap(10);
    // Not a Blank, because this box changes its colour when it is filled in.
    TextCursor(band).WriteBoxed(kGreenNumberBox).WaitForKey();
    band.WriteBoxed(kNumberBox, problem.Product());
  });
  page.At(page.x() + 80, 250).Write(kNote, "なぜ？").WaitForKey();
  page.Down(60).Write(kEmphasis, BracketSquared(Root(a)), "*", BracketSquared(Root(b)));
  page.Down(60).Write(kEmphasis, "=", a, "*", b, " だから");
}

// (√ab/√b)×(√ab/√b) = a. Every sixth problem has a square for a.
void DrillQuotientTimesItself(TextCursor& page) {
  const auto make = [posed = 0](Dice& dice) mutable {
    const int a = dice.Between(1, 6);
    return Radicands{++posed % 6 == 0 ? a * a : a, PickNonSquare(dice, 11)};
  };
  const Radicands last = DrillLoop(page, make, [](TextCursor& band, Radicands problem) {
    const std::string quotient = Fraction(Root(problem.Product()), Root(problem.b));
    StartBand(band, 430, "③").Write(kBody, quotient, "*", quotient, "=");
    Blank::OnLine(band.Gap(10), kNumberBox).Reveal(problem.a);
  });
  const auto squares = Fraction(BracketSquared(Root(last.Product())), BracketSquared(Root(last.b)));
  page.At(page.x() + 80, 430).Write(kNote, "なぜ？").WaitForKey();
  page.Down(80).Write(kEmphasis, squares, "=", Fraction(last.Product(), last.b), " だから");
  page.WaitForKey();
}

// √a×√b = √ab
void DrillProductRule(TextCursor& page) {
  DrillLoop(page, MakeIrrationalProduct, [](TextCursor& band, Radicands problem) {
    StartBand(band, 30, "④").Write(kBody, Root(problem.a), "*", Root(problem.b), "=");
    Blank::OnLine(band.Gap(10), kRootBox).Reveal(Root(problem.Product()));
  });
  page.Gap(88).Write(kEmphasis, "!積ﾝ ？なぜ");
}

// √ab÷√b = √a
void DrillQuotientRule(TextCursor& page) {
  DrillLoop(page, MakeIrrationalProduct, [](TextCursor& band, Radicands problem) {
    StartBand(band, 230, "⑤").Write(kBody, Root(problem.Product()), "/", Root(problem.b), "=");
    Blank::OnLine(band.Gap(10), kRootBox).Reveal(Root(problem.a));
  });
  page.Gap(88).Write(kEmphasis, "!商ﾝ ？なぜ");
}

}  // namespace

void RootProductsTask1Drills(Screen& screen) {
  TextCursor page = NewPage(screen);
  DrillRootTimesItself(page);
  DrillProductTimesItself(page);
  DrillQuotientTimesItself(page);

  page = NewPage(screen);
  DrillProductRule(page);
  DrillQuotientRule(page);
}

}  // namespace tutor::vorkel
