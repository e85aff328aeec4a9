#include <string_view>

#include "framework/lesson/vocabulary.h"
#include "quenby/meaning_of_roots/items.h"

namespace tutor::quenby {
namespace {

void ShowStatements(TextCursor& page) {
  page.At(36, 30).Write(kAnswer, "1 平方根").WaitForKey();
  page.At(80, 80).Write(kBody, "① 2乗するとaになる数を、").Write(kEmphasis, "aの平方根");
  page.Write(kBody, "という。").WaitForKey();
  page.Down(60).Write(kBody, "② ").Write(kEmphasis, "正の数a").Write(kBody, "の平方根は、");
  page.Write(kAnswer, "!aﾝ と-!aﾝ").Write(kEmphasis, "の2つ").Write(kBody, "がある。");
  page.Down(60).Gap(27).Write(kBody, "(今までの数は、! ﾝを使わないで表す。)").WaitForKey();
  page.Down(60).Write(kBody, "③ 0の平方根は、").Write(kEmphasis, "0だけ").Write(kBody, "である。(");
  page.Write(kEmphasis, "!0ﾝ=0").Write(kBody, ")").WaitForKey();
  page.Down(60).Write(kBody, "④ !aﾝ と-!aﾝ は").Write(kAnswer, " @!aﾝ ");
  page.Write(kBody, "と表してもよい。").WaitForKey();
}

TextCursor& AskForRoots(TextCursor& page, std::string_view label, int number) {
  return page.Write(kBody, label).Write(kEmphasis, number).Write(kBody, "の平方根…").WaitForKey();
}

void ShowExamples(TextCursor& page) {
  page.At(40, 400).Write(kAnswer, "2 例").WaitForKey();
  AskForRoots(page.At(80, 460), "① ", 3).Write(kAnswer, "@!3ﾝ").WaitForKey();
  AskForRoots(page.Gap(60), "② ", 4).Write(kEmphasis, "@!4ﾝ=").Write(kAnswer, "@2").WaitForKey();
  AskForRoots(page.Down(60), "③ ", 0).Write(kAnswer, "0").WaitForKey();
  AskForRoots(page.Gap(60), "④ ", -1).Write(kAnswer, "なし").WaitForKey();
}

}  // namespace

void ShowRootsExplanation1(Screen& screen) {
  screen.platform.SetPenWidth(5);
  TextCursor page = NewPage(screen);
  ShowStatements(page);
  ShowExamples(page);
  page.At(80, 580).Write(kNote, "教科書 問5をしなさい。");
}

}  // namespace tutor::quenby
