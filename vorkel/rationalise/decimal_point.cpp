// 話しあおう: two places under the root move the decimal point of its value by one.

#include <array>
#include <string>

#include "framework/lesson/vocabulary.h"
#include "vorkel/rationalise/items.h"
#include "vorkel/rationalise/known_root.h"

namespace tutor::vorkel {
namespace {

// A whole number, or a tenth or hundredth that is written as a fraction.
struct Factor {
  int numerator = 1;
  int denominator = 1;

  float Value() const { return static_cast<float>(numerator) / denominator; }
  std::string Text() const {
    return denominator == 1 ? Markup(numerator) : Fraction(numerator, denominator);
  }
};

// A root that is a multiple of a known one.
struct ScaledRoot {
  Factor factor;
  KnownRoot known;
};

// Deals ten problems in a fixed order, again and again. Only the last two vary.
class RootCycle {
 public:
  ScaledRoot operator()(Dice& dice) {
    const std::array<ScaledRoot, 10> cycle{{
        {{10}, kRootOfTwo},
        {{10}, kRootOfTwenty},
        {{100}, kRootOfTwo},
        {{100}, kRootOfTwenty},
        {{1, 10}, kRootOfTwo},
        {{1, 10}, kRootOfTwenty},
        {{1, 100}, kRootOfTwo},
        {{1, 100}, kRootOfTwenty},
        {{dice.Between(2, 5)}, kRootOfTwo},
        {{dice.Between(2, 5)}, kRootOfTwenty},
    }};
    no_ = no_ % cycle.size() + 1;
    return cycle.at(no_ - 1);
  }

 private:
  std::size_t no_ = 0;  // The number of the problem dealt last, from 1 to 10.
};

void StartDiscussionPage(TextCursor& page) {
  page = NewPage(page.screen());
  page.At(44, 30).Write(kNote, "話しあおう ");
  page.Write(kEmphasis, kRootOfTwo.Equation(), ",", kRootOfTwenty.Equation(), "として、");
  page.At(176, 80).Write(kBody, "次の数の値を求めなさい。");
}

void ShowScaledRoot(TextCursor& page, ScaledRoot problem) {
  constexpr BoxStyle kFactorBox = kStepBox.Sized(108, 70);
  const auto [factor, known] = problem;
  StartDiscussionPage(page);

  page.At(44, 180).Write(kBody, Root(DecimalText(known.RadicandOfMultiple(factor.Value()))), "=");
  const float equals_x = page.x() - 44;
  const Blank coefficient = Blank::OnLine(page.Gap(10), kFactorBox, "①");
  page.Write(kBody, Root("    "));
  const Blank radicand = Blank::OnLine(page.Shift({-108, 4}), kStepBox.Sized(100.8F, 48), "②");

  page.At(equals_x, 284).Write(kBody, "=");
  const Blank multiplier = Blank::OnLine(page.Gap(10), kFactorBox, "①");
  page.Write(kBody, "*");
  const Blank value = Blank::OnLine(page.Gap(10), kStepBox.Sized(144, 48), "③");
  page.Write(kBody, "=");
  const Blank product = Blank::OnLine(page.Gap(10), kStepBox.Sized(216, 70), "④");

  coefficient.Reveal(factor.Text());
  radicand.Reveal(known.radicand);
  multiplier.Reveal(factor.Text());
  value.Reveal(known.value);
  product.Reveal(DecimalText(known.ValueOfMultiple(factor.Value())));
}

void ShowConclusion(TextCursor& page) {
  StartDiscussionPage(page);
  page.At(44, 140).Write(kBody, "!200ﾝ=14.14, !2000ﾝ=44.72, !20000ﾝ=141.4");
  page.Down(60).Write(kBody, "!200000ﾝ=447.2, !0.2ﾝ=0.4472, !0.02ﾝ=0.1414");
  page.Down(60).Write(kBody, "!0.002ﾝ=0.04472, !0.0002ﾝ=0.01414");
  page.Down(80).Write(kEmphasis, "これらの計算からどんなことがいえますか。").WaitForKey();

  page.Down(60).Write(kBody, "根号の中の数を100倍,10000倍…すると、近似値は").WaitForKey();
  page.Down(60).Tab(80).Write(kEmphasis, "10倍,100倍…となり、小数点を右に移動すればよい。");
  page.WaitForKey();
  page.Down(60).Write(kBody, "根号の中の数を0.01倍,0.0001倍…すると、近似値は").WaitForKey();
  page.Down(60).Tab(80).Write(kEmphasis, "0.1倍,0.01倍…となり、小数点を左に移動すればよい。");
}

}  // namespace

void DecimalPointDrill(Screen& screen) {
  TextCursor page = NewPage(screen);
  DrillLoop(page, RootCycle(), ShowScaledRoot);
  page.WaitForKey();
  ShowConclusion(page);
}

}  // namespace tutor::vorkel
