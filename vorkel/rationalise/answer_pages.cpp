// The answers to questions 7 to 9 of the textbook.

#include "framework/lesson/vocabulary.h"
#include "vorkel/rationalise/items.h"

namespace tutor::vorkel {

void ShowRationaliseAnswers7(Screen& screen) {
  TextCursor page = AnswerPage(screen, {.text = "問7 解答", .x = 88}, kNarrowShortPage);
  page.WaitForKey();

  page.At(44, 120).Write(kBody, "(1) ﾀ1/!6ﾝﾀ");
  page.At(88, 240).Write(kBody, "=ﾀ1*!6ﾝ/!6ﾝ*!6ﾝﾀ");
  page.Down(120).Write(kEmphasis, "=ﾀ!6ﾝ/6ﾀ");

  page.At(484, 120).Write(kBody, "(2) ﾀ!3ﾝ/!5ﾝﾀ");
  page.At(528, 240).Write(kBody, "=ﾀ!3ﾝ*!5ﾝ/!5ﾝ*!5ﾝﾀ");
  page.Down(120).Write(kEmphasis, "=ﾀ!15ﾝ/5ﾀ");

  page.At(853.6F, 120).Write(kBody, "(3) ﾀ9/!18ﾝﾀ");
  page.At(897.6F, 220).Write(kBody, "=ﾀ9/3!2ﾝﾀ");
  page.Down(100).Write(kBody, "=ﾀ3/!2ﾝﾀ");
  page.Down(100).Write(kBody, "=ﾀ3*!2ﾝ/!2ﾝ*!2ﾝﾀ");
  page.Down(100).Write(kEmphasis, "=ﾀ3!2ﾝ/2ﾀ").WaitForKey();

  page.At(44, 570).Write(kNote, "教科書 問8 をしなさい。");
}

void ShowRationaliseAnswers8(Screen& screen) {
  TextCursor page = AnswerPage(screen, {.text = "問8 解答", .x = 84}, kNarrowShortPage);
  page.WaitForKey();

  page.At(30, 120).Write(kEmphasis, "(1)").Write(kBody, "6/!3ﾝ");
  page.At(84, 210).Write(kBody, "=ﾀ6/!3ﾝﾀ");
  page.Down(90).Write(kBody, "=ﾀ6*!3ﾝ/!3ﾝ*!3ﾝﾀ");
  page.Down(90).Write(kBody, "=ﾀ6!3ﾝ/3ﾀ");
  page.Down(90).Write(kAnswer, "=2!3ﾝ");

  page.At(400, 120).Write(kEmphasis, "(2)").Write(kBody, "!20ﾝ/!12ﾝ");
  page.At(454, 210).Write(kBody, "=ﾀ!20ﾝ/!12ﾝﾀ");
  page.Down(90).Write(kBody, "=ﾀ2!5ﾝ/2!3ﾝﾀ");
  page.Down(90).Write(kBody, "=ﾀ!5ﾝ*!3ﾝ/!3ﾝ*!3ﾝﾀ");
  page.Down(90).Write(kAnswer, "=ﾀ!15ﾝ/3ﾀ");

  page.At(800, 120).Write(kEmphasis, "(3)").Write(kBody, "2!3ﾝ/3!2ﾝ");
  page.At(854, 210).Write(kBody, "=ﾀ2!3ﾝ/3!2ﾝﾀ");
  page.Down(90).Write(kBody, "=ﾀ2!3ﾝ*!2ﾝ/3!2ﾝ*!2ﾝﾀ");
  page.Down(90).Write(kBody, "=ﾀ2!6ﾝ/3*2ﾀ");
  page.Down(90).Write(kAnswer, "=ﾀ!6ﾝ/3ﾀ");
}

void ShowRationaliseAnswers9(Screen& screen) {
  constexpr float kColumnGap = 132;
  TextCursor page = AnswerPage(screen, {.text = "問9 解答", .x = 44}, kNarrowShortPage);

  page.At(44, 90).Write(kBody, "(1) !20ﾝ");
  const float second_column = page.x() + kColumnGap;
  page.Down(70).Write(kBody, "=2!5ﾝ");
  page.Down(70).Write(kBody, "=2*2.236");
  page.Down(70).Write(kEmphasis, "=4.472").WaitForKey();

  page.At(second_column, 90).Write(kBody, "(2) !80ﾝ");
  const float third_column = page.x() + kColumnGap;
  page.Down(70).Write(kBody, "=!16*5ﾝ");
  page.Down(70).Write(kBody, "=4!5ﾝ");
  page.Down(70).Write(kBody, "=4*2.236");
  page.Down(70).Write(kEmphasis, "=8.944").WaitForKey();

  page.At(third_column, 90).Write(kBody, "(3) ﾀ5/2!5ﾝﾀ");
  page.Down(100).Write(kBody, "=ﾀ5*!5ﾝ/2!5ﾝ*!5ﾝﾀ");
  page.Down(120).Write(kBody, "=ﾀ5!5ﾝ/2*5ﾀ");
  page.Down(120).Write(kBody, "=ﾀ!5ﾝ/2ﾀ");
  page.Down(80).Write(kBody, "=2.236/2");
  page.Down(50).Write(kEmphasis, "=1.118");
}

}  // namespace tutor::vorkel
