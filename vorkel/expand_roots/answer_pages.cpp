// The answers to questions 4 to 6 of the textbook.

#include "framework/lesson/vocabulary.h"
#include "vorkel/common/answers_not_included.h"
#include "vorkel/expand_roots/items.h"

namespace tutor::vorkel {

void ShowExpandRootsAnswers4(Screen& screen) {
  TextCursor page =
      AnswerPage(screen, {.text = "問4 解答", .x = 94, .colour = kEmphasis}, kShortPage);
  page.WaitForKey();

  page.Down(70).Tab(40).Write(kNote, "(1)").Write(kBody, "!3ﾝ(1-!3ﾝ)");
  page.Down(70).Write(kBody, "=!3ﾝ-(!3ﾝ)^2");
  page.Down(70).Write(kAnswer, "=!3ﾝ-3");

  page.Down(70).Tab(40).Write(kNote, "(2)").Write(kBody, "!5ﾝ(!20ﾝ-2)");
  page.Down(70).Write(kBody, "=!5ﾝ(2!5ﾝ-2)");
  page.Down(70).Write(kBody, "=!5ﾝ*2!5ﾝ+!5ﾝ*(-2)");
  page.Down(70).Write(kBody, "=5*2-2!5ﾝ");
  page.Down(70).Write(kAnswer, "=10-2!5ﾝ");

  page.At(614, 30).Write(kNote, "(3)").Write(kBody, "!6ﾝ(!12ﾝ+4)");
  page.Down(70).Write(kBody, "=!6ﾝ(2!3ﾝ+4)");
  page.Down(70).Write(kBody, "=!6ﾝ*2!3ﾝ+!6ﾝ*4");
  page.Down(70).Write(kBody, "=!3ﾝ*!2ﾝ*2!3ﾝ+4!6ﾝ");
  page.Down(70).Write(kBody, "=3*2*!2ﾝ+4!6ﾝ");
  page.Down(70).Write(kAnswer, "=6!2ﾝ+4!6ﾝ");
}

void ShowExpandRootsAnswers5(Screen& screen) { ShowAnswersNotIncluded(screen, "問5 解答"); }

void ShowExpandRootsAnswers6(Screen& screen) { ShowAnswersNotIncluded(screen, "問6 解答"); }

}  // namespace tutor::vorkel
