// 例5: products that the form a√b makes easier.

#include "framework/lesson/vocabulary.h"
#include "vorkel/root_form/items.h"

namespace tutor::vorkel {
namespace {

// √(ab) × √(ac) = a√(bc).
struct CommonFactorProduct {
  int a;
  int b;
  int c;
};

// b and c take two of the primes in front, so the answer needs no more simplifying.
CommonFactorProduct MakeCommonFactorProduct(Dice& dice) {
  PrimePickList numbers{3, 5, 7, 2, 4, 8, 11, 13};
  const int b = numbers.Pick(dice, 3);
  const int c = numbers.Pick(dice, 2);
  return {.a = numbers.Pick(dice, 5), .b = b, .c = c};
}

void ShowCommonFactorProduct(TextCursor& page, const CommonFactorProduct& problem) {
  const auto [a, b, c] = problem;
  page.EraseFrom(-10);
  page.At(44, 30).Write(kBody, "例5(3) 次の計算をしなさい。");
  page.At(176, 110).Write(kBody, Root(a * b), "*", Root(a * c)).WaitForKey();
  page.At(132, 190).Write(kBody, "=", Root(a, "*", b)).WaitForKey();
  page.Write(kBody, "*", Root(a, "*", c)).WaitForKey();
  page.Down(80).Write(kBody, "=", Root(Squared(a), "*", b, "*", c)).WaitForKey();
  page.Down(80).Write(kEmphasis, "=", a, Root(b * c));
}

}  // namespace

void ShowRootProductExamples(Screen& screen) {
  TextCursor left = NewPage(screen);
  left.At(44, 30).Write(kBody, "例5 次の計算をしなさい。");
  left.Down(60).Write(kBody, "(1) -3!2ﾝ*5!3ﾝ");
  TextCursor right(screen);
  right.At(left.x() + 220, 90).Write(kBody, "(2) !12ﾝ*!20ﾝ").WaitForKey();

  left.Down(70).Write(kBody, "=-3*5*!2ﾝ*!3ﾝ").WaitForKey();
  left.Down(70).Write(kEmphasis, "=-15!6ﾝ").WaitForKey();
  left.Down(90).Write(kAnswer, "① a!bﾝ*c!dﾝ=ac!bdﾝ ");
  left.Down(60).Gap(88).Write(kNote, "! ﾝの中どうし、外どうしかける").WaitForKey();

  right.Down(80).Write(kBody, "=2!3ﾝ*2!5ﾝ").WaitForKey();
  right.Down(70).Write(kEmphasis, "=4!15ﾝ").WaitForKey();
  left.Down(80).Write(kAnswer, "② a!bﾝにしてから計算する");
}

void CommonFactorProductDrill(Screen& screen) {
  TextCursor page(screen);
  DrillLoop(page, MakeCommonFactorProduct, ShowCommonFactorProduct);
  page.Down(90).Write(kAnswer, "共通な因数をさがし、a^2をつくる！").WaitForKey();
  page.At(44, 570).Write(kBody, "教科書問6　をしなさい。");
}

}  // namespace tutor::vorkel
