#include <string_view>

#include "framework/lesson/vocabulary.h"
#include "quenby/meaning_of_roots/both_roots.h"
#include "quenby/meaning_of_roots/items.h"

namespace tutor::quenby {
namespace {

RootAndSquare PickEitherKind(Dice& dice) {
  const RootAndSquare under_sign = PickIntegerUnderSign(dice, 19);
  const RootAndSquare whole = PickIntegerSquare(dice);
  return dice.Between(1, 2) == 1 ? under_sign : whole;
}

void MixedRootDrill(TextCursor& page) {
  BothRootsDrill(page, {.label = "　 ", .y = 90, .erased_from = 80}, PickEitherKind);
}

// Goes on along the line with a square to work out and, after a key, its value.
void WorkOut(TextCursor& page, std::string_view square, int value) {
  page.Gap(50).Write(kEmphasis, square, "=").WaitForKey().Write(kAnswer, value).WaitForKey();
}

void ShowSquaresOfRoots(TextCursor& page) {
  page.At(40, 160).Write(kNote, "Q1 ").Write(kBody, "次の数をいいなさい。").WaitForKey();

  page.Down(60).Write(kBody, "(1)").Write(kEmphasis, "16の平方根").WaitForKey();
  page.Gap(30).Write(kAnswer, "4 と -4").WaitForKey();
  WorkOut(page, "4^2", 16);
  WorkOut(page, "(-4)^2", 16);

  page.Down(60).Write(kBody, "(2)").Write(kEmphasis, "2の平方根").WaitForKey();
  page.Gap(30).Write(kAnswer, "!2ﾝ と -!2ﾝ").WaitForKey();
  WorkOut(page, "(!2ﾝ)\\2", 2);
  WorkOut(page, "(-!2ﾝ)\\2", 2);

  page.Down(60).Write(kBody, "教科書 問3をしなさい。").WaitForKey();
  WorkOut(page, "(!5ﾝ)\\2", 5);
  WorkOut(page, "(-!5ﾝ)\\2", 5);
}

void ShowWhatGoesUnderTheSign(TextCursor& page) {
  page.At(40, 410).Write(kNote, "Q2 ").Write(kEmphasis, "!16ﾝ");
  page.Write(kBody, " と書けないの？").WaitForKey();
  page.At(80, 470).Write(kBody, "① ").Write(kEmphasis, "0以上");
  page.Write(kBody, "の数は書ける…例 !0ﾝ,!16ﾝ,!0.6ﾝ,");
  page.Shift({0, -20}).Write(kBody, "#ﾀ2/3ﾀﾝ").WaitForKey();
  page.At(80, 540).Write(kBody, "② ").Write(kEmphasis, "式も書ける");
  page.Write(kBody, "…例 !2+5ﾝ=!7ﾝ,!3^2ﾝ=!9ﾝ").WaitForKey();
  page.Down(70).Write(kBody, "③ ").Write(kEmphasis, "a>0 ").Write(kBody, "の平方根は…");
  page.Write(kEmphasis, "!aﾝ と -!aﾝ");
}

}  // namespace

void ShowQuestion3Practice(Screen& screen) {
  TextCursor page = NewPage(screen).Pen(5);
  page.At(40, 30).Write(kNote, "練習 ").Write(kBody, "次の数の平方根をいいなさい。");
  const Point rule_corner = page.position() + Point{50, 50};
  MixedRootDrill(page);
  page.WaitForKey();
  ShowSquaresOfRoots(page);
  page.At(rule_corner).PlaceBox(kRuleBox, "(平方根)^2=もとの数").WaitForKey();
  ShowWhatGoesUnderTheSign(page);
}

}  // namespace tutor::quenby
