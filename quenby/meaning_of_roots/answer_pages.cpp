#include "framework/lesson/vocabulary.h"
#include "quenby/meaning_of_roots/both_roots.h"
#include "quenby/meaning_of_roots/items.h"

namespace tutor::quenby {

void ShowQuestion1Answers(Screen& screen) {
  TextCursor page = AnswerPage(screen, {.text = "問1 解答", .x = 121}).WaitForKey();
  WriteAnswerRow(page.At(40, 90), "(1)", {.root = "5", .square = "25"}).WaitForKey();
  WriteAnswerRow(page.Down(60), "(2)", {.root = "1", .square = "1"}).WaitForKey();
  WriteAnswerRow(page.Down(60), "(3)", {.root = "9", .square = "81"}).WaitForKey();
  WriteAnswerRow(page.Down(60), "(4)", {.root = "7", .square = "49"}).WaitForKey();
  WriteAnswerRow(page.Down(80), "(5)", {.root = "ﾀ3/4ﾀ", .square = "ﾀ9/16ﾀ"}).WaitForKey();
  WriteAnswerRow(page.Down(80), "(6)", {.root = "ﾀ1/2ﾀ", .square = "ﾀ1/4ﾀ"}).WaitForKey();
  WriteAnswerRow(page.Down(70), "(7)", {.root = "0.6", .square = "0.36"}).WaitForKey();
  WriteAnswerRow(page.Down(70), "(8)", {.root = "0.3", .square = "0.09"});
}

void ShowQuestion5Answers(Screen& screen) {
  TextCursor page = AnswerPage(screen, {.text = "問5 解答", .x = 88});

  page.At(44, 120).Write(kBody, "(1) 5");
  page.Tab(308).Write(kBody, "(2) 0.09");
  page.Tab(572).Write(kBody, "(3) ﾀ2/7ﾀ");
  page.Tab(836).Write(kBody, "(4) ﾀ16/81ﾀ").WaitForKey();

  page.Down(110).Write(kEmphasis, " @!5ﾝ").WaitForKey();
  page.Tab(308).Write(kEmphasis, " @0.3").WaitForKey();
  page.Tab(572).Write(kEmphasis, " @#ﾀ2/7ﾀﾝ").WaitForKey();
  page.Tab(836).Write(kEmphasis, " @ﾀ4/9ﾀ");
}

}  // namespace tutor::quenby
