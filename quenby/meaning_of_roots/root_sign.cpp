#include <string>

#include "framework/arithmetic/fraction_reduction.h"
#include "framework/lesson/vocabulary.h"
#include "quenby/meaning_of_roots/both_roots.h"
#include "quenby/meaning_of_roots/items.h"

namespace tutor::quenby {
namespace {

void IntroduceRootSign(TextCursor& page) {
  page.At(40, 30).Write(kEmphasis, "例2 ").Gap(20).Write(kBody, "次の数の平方根をいいなさい。");
  page.At(80, 80).Write(kBody, "① ").Write(kEmphasis, "25");
  page.Gap(70).Write(kBody, " 　② ").Write(kEmphasis, "2").WaitForKey();
  page.Down(60).Write(kBody, "① ").Write(kAnswer, "5と-5").WaitForKey();
  page.Gap(70).Write(kBody, "② ").Write(kAnswer, "!2ﾝと-!2ﾝ").WaitForKey();
  page.Gap(40).Write(kEmphasis, "(ルート2と読む)").WaitForKey();
  page.Down(60).Write(kEmphasis, "(正のほうを!2ﾝ,負のほうを-!2ﾝとかく)").WaitForKey();
}

RootAndSquare PickDecimalUnderSign(Dice& dice) {
  int digits = dice.Between(1, 19);
  if (digits == 10) {  // 0.10 is only 0.1 again.
    digits = 21;
  } else if (digits == 16) {  // The root of 0.16 needs no sign.
    digits = 22;
  }
  const std::string decimal = Markup("0.", digits);
  return {.root = Root(decimal), .square = decimal};
}

RootAndSquare PickFractionUnderSign(Dice& dice) {
  const auto [p, q] = PickFraction(dice, {2, 3, 5, 7, 11});
  const std::string fraction = ReduceFraction(p, q).Text();
  return {.root = TallRoot(fraction), .square = fraction};
}

void RootSignIntegerDrill(TextCursor& page) {
  const auto pick = [](Dice& dice) { return PickIntegerUnderSign(dice, 23); };
  BothRootsDrill(page, {.label = "①　 ", .y = 340, .erased_from = 330}, pick, " と");
}

void RootSignDecimalDrill(TextCursor& page) {
  BothRootsDrill(page, {.label = "② ", .y = 406, .erased_from = 400}, PickDecimalUnderSign, " と");
}

void RootSignFractionDrill(TextCursor& page) {
  BothRootsDrill(page, {.label = "③ ", .y = 486, .erased_from = 466}, PickFractionUnderSign, " と");
}

void ShowQuestion2Answers(TextCursor& page) {
  page.At(680, 280).Write(kNote, "<問2 解答>").WaitForKey();
  WriteAnswerRow(page.Down(60), "(1)", {.root = "!7ﾝ", .square = "7"}).WaitForKey();
  WriteAnswerRow(page.Down(60), "(2)", {.root = "!0.3ﾝ", .square = "0.3"}).WaitForKey();
  WriteAnswerRow(page.Down(80), "(3)", {.root = "#ﾀ3/5ﾀﾝ", .square = "ﾀ3/5ﾀ"});
}

}  // namespace

void ShowRootsExample2(Screen& screen) {
  TextCursor page = NewPage(screen).Pen(5);
  IntroduceRootSign(page);
  page.At(40, 280).Write(kNote, "練習 ").Write(kBody, "次の数の平方根をいいなさい。");
  RootSignIntegerDrill(page);
  RootSignDecimalDrill(page);
  RootSignFractionDrill(page);
  page.WaitForKey();
  page.At(80, 570).Write(kNote, "教科書 問2　をしなさい。").WaitForKey();
  ShowQuestion2Answers(page);
}

}  // namespace tutor::quenby
