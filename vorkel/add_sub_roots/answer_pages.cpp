#include "framework/lesson/vocabulary.h"
#include "vorkel/add_sub_roots/items.h"

namespace tutor::vorkel {
namespace {

// A problem at the margin, with its number hanging out to the left.
void Pose(TextCursor& page, int number, std::string_view problem) {
  TextCursor(page).Gap(-54).Write(kEmphasis, Bracketed(number));
  page.Write(kBody, problem);
}

}  // namespace

void ShowAddSubAnswers1(Screen& screen) {
  TextCursor page =
      AnswerPage(screen, {.text = "問1 解答", .x = 40, .colour = kEmphasis}, kShortPage);
  page.WaitForKey();

  Pose(page.At(94, 90), 1, " 8!6ﾝ-2!6ﾝ");
  page.Down(60).Write(kBody, "=(8-2)!6ﾝ").Write(kAnswer, "=6!6ﾝ").WaitForKey();

  Pose(page.Down(60), 2, " -!3ﾝ+6!3ﾝ-2!3ﾝ");
  page.Down(60).Write(kBody, "=(-1+6-2)!3ﾝ").Write(kAnswer, "=3!3ﾝ").WaitForKey();

  Pose(page.Down(60), 3, " 5!2ﾝ-7!2ﾝ+2");
  page.Down(60).Write(kBody, "=(5-7)!2ﾝ+2").Write(kAnswer, "=-2!2ﾝ+2").WaitForKey();

  Pose(page.Down(60), 4, " 4!5ﾝ+3!3ﾝ-3!5ﾝ");
  page.Down(60).Write(kBody, "=(4-3)!5ﾝ+3!3ﾝ");
  page.Down(60).Write(kAnswer, "=!5ﾝ+3!3ﾝ");
}

void ShowAddSubAnswers2(Screen& screen) {
  TextCursor page =
      AnswerPage(screen, {.text = "問2 解答", .x = 40, .colour = kEmphasis}, kShortPage);
  page.WaitForKey();

  Pose(page.At(94, 90), 1, " !75ﾝ+!27ﾝ");
  page.Down(65).Write(kBody, "=5!3ﾝ+3!3ﾝ").Write(kAnswer, "=8!3ﾝ").WaitForKey();

  Pose(page.Down(70), 2, " !72ﾝ+!32ﾝ");
  page.Down(60).Write(kBody, "=!36*2ﾝ+!16*2ﾝ");
  page.Down(60).Write(kBody, "=6!2ﾝ+4!2ﾝ").Write(kAnswer, "=10!2ﾝ").WaitForKey();

  Pose(page.At(614, 30), 3, " !8ﾝ-!18ﾝ+!2ﾝ");
  page.Down(60).Write(kBody, "=2!2ﾝ-3!2ﾝ+!2ﾝ");
  page.Down(60).Write(kBody, "=(2-3+1)!2ﾝ").Write(kAnswer, "=0").WaitForKey();

  Pose(page.Down(70), 4, " !20ﾝ-!45ﾝ-!5ﾝ");
  page.Down(60).Write(kBody, "=2!5ﾝ-3!5ﾝ-!5ﾝ");
  page.Down(60).Write(kBody, "=(2-3-1)!5ﾝ").Write(kAnswer, "=-2!5ﾝ");
}

void ShowAddSubAnswers3(Screen& screen) {
  TextCursor page =
      AnswerPage(screen, {.text = "問3 解答", .x = 94, .colour = kEmphasis}, kShortPage);
  page.WaitForKey();

  page.At(40, 110).Write(kEmphasis, "(1)!3ﾝ+ﾀ6/!3ﾝﾀ");
  page.At(94, 200).Write(kBody, "=!3ﾝ+ﾀ6*!3ﾝ/!3ﾝ*!3ﾝﾀ");
  page.Down(90).Write(kBody, "=!3ﾝ+ﾀ6*!3ﾝ/3ﾀ");
  page.Down(80).Write(kBody, "=!3ﾝ+2!3ﾝ");
  page.Down(70).Write(kAnswer, "=3!3ﾝ");

  page.At(400, 110).Write(kEmphasis, "(2)ﾀ10/!5ﾝﾀ-!45ﾝ");
  page.At(454, 200).Write(kBody, "=ﾀ10*!5ﾝ/!5ﾝ*!5ﾝﾀ-!9*5ﾝ");
  page.Down(90).Write(kBody, "=ﾀ10*!5ﾝ/5ﾀ-3!5ﾝ");
  page.Down(90).Write(kBody, "=2!5ﾝ-3!5ﾝ");
  page.Down(90).Write(kAnswer, "=-!5ﾝ");
}

}  // namespace tutor::vorkel
