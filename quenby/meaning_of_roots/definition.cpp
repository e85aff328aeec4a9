#include "framework/lesson/vocabulary.h"
#include "quenby/meaning_of_roots/both_roots.h"
#include "quenby/meaning_of_roots/items.h"

namespace tutor::quenby {
namespace {

void ShowDefinition(TextCursor& page) {
  page.At(40, 30).Write(kNote, "<例1>");
  page.Gap(20).Write(kEmphasis, "2乗して9になる数は？").WaitForKey();
  page.At(80, 80).Write(kBody, "3^2=9,").Write(kBody, "(-3)^2=9 だから ");
  page.Write(kAnswer, "3と-3").WaitForKey();

  page.Down(70).Write(kAnswer, "<平方根>").WaitForKey();
  page.At(40, 200).Write(kEmphasis, "①");
  page.Tab(80).Write(kEmphasis, "2乗するとaになる数を、aの平方根という。").WaitForKey();
  page.Down(50).Write(kEmphasis, "②");
  page.Tab(80).Write(kBody, "x^2=a のとき xはaの平方根").WaitForKey();
  page.Down(50).Write(kEmphasis, "③").Tab(80).Write(kBody, "9の平方根は");
  page.Gap(20).Write(kEmphasis, "3と-3").WaitForKey();
}

void IntegerRootDrill(TextCursor& page) {
  BothRootsDrill(page, {.label = "① ", .y = 430, .erased_from = 430}, PickIntegerSquare);
}

void DecimalRootDrill(TextCursor& page) {
  BothRootsDrill(page, {.label = "② ", .y = 490, .erased_from = 490}, PickDecimalSquare);
}

void FractionRootDrill(TextCursor& page) {
  BothRootsDrill(page, {.label = "③ ", .y = 570, .erased_from = 550}, PickFractionSquare);
}

void ShowZeroAndNegative(TextCursor& page) {
  page.At(520, 430).Write(kBody, "④ ").Write(kEmphasis, "0").WaitForKey();
  page.Gap(50).Write(kAnswer, "0").WaitForKey();
  page.Down(60).Write(kBody, "⑤ ").Write(kEmphasis, "-7").WaitForKey();
  page.Gap(50).Write(kAnswer, "なし").WaitForKey();
}

}  // namespace

void ShowRootsExample1(Screen& screen) {
  TextCursor page = NewPage(screen).Pen(5);
  ShowDefinition(page);
  page.At(40, 370).Write(kNote, "練習 ").Write(kEmphasis, "次の数の平方根をいいなさい。");
  IntegerRootDrill(page);
  DecimalRootDrill(page);
  FractionRootDrill(page);
  ShowZeroAndNegative(page);
  page.At(520, 570).Write(kNote, "教科書 問1　をしなさい。");
}

}  // namespace tutor::quenby
