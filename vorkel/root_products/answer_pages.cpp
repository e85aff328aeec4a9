#include "framework/lesson/vocabulary.h"
#include "vorkel/root_products/items.h"

namespace tutor::vorkel {

void RootProductsQuestion2Answers(Screen& screen) {
  TextCursor page = AnswerPage(screen, {.text = "問2 解答", .x = 94}, kNarrowShortPage);
  page.WaitForKey();

  page.At(40, 90).Write(kEmphasis, "(1)").Write(kBody, "!6ﾝ*!5ﾝ");
  page.At(94, 150).Write(kBody, "=!6*5ﾝ").Write(kAnswer, "=!30ﾝ");

  page.At(40, 210).Write(kEmphasis, "(2)").Write(kBody, "!10ﾝ*!40ﾝ");
  page.At(94, 270).Write(kBody, "=!10*40ﾝ");
  page.Down(60).Write(kBody, "=!400ﾝ").Write(kAnswer, "=20");

  page.At(40, 390).Write(kEmphasis, "(3)").Write(kBody, "!7ﾝ*(-!2ﾝ)");
  page.At(94, 450).Write(kBody, "=-!7*2ﾝ").Write(kAnswer, "=-!14ﾝ");

  page.At(600, 30).Write(kEmphasis, "(4)").Write(kBody, "!39ﾝ/!3ﾝ");
  page.At(654, 110).Write(kBody, "=#ﾀ39/3ﾀﾝ").Write(kAnswer, "=!13ﾝ");

  page.At(600, 190).Write(kEmphasis, "(5)").Write(kBody, "!45ﾝ/!5ﾝ");
  page.At(654, 270).Write(kBody, "=#ﾀ45/5ﾀﾝ");
  page.Down(80).Write(kBody, "=!9ﾝ").Write(kAnswer, "=3");

  page.At(600, 430).Write(kEmphasis, "(6)").Write(kBody, "(-!14ﾝ)/!12ﾝ");
  page.At(654, 510).Write(kBody, "=-#ﾀ14/12ﾀﾝ").Write(kAnswer, "=-#ﾀ7/6ﾀﾝ");
}

void RootProductsQuestion3Answers(Screen& screen) {
  TextCursor page = AnswerPage(screen, {.text = "問3 解答", .x = 40}, kNarrowShortPage);
  page.WaitForKey();

  page.At(40, 90).Write(kBody, "(1) 2!2ﾝ");
  page.At(94, 160).Write(kBody, "=!4ﾝ*!2ﾝ");
  page.Down(70).Write(kBody, "=!4*2ﾝ");
  page.Down(70).Write(kEmphasis, "=!8ﾝ");

  page.At(40, 400).Write(kBody, "(2) 3!3ﾝ");
  page.At(94, 470).Write(kBody, "=!9ﾝ*!3ﾝ");
  page.Down(70).Write(kBody, "=!9*3ﾝ");
  page.Down(70).Write(kEmphasis, "=!27ﾝ");

  page.At(600, 60).Write(kBody, "(3) ﾀ!18ﾝ/3ﾀ");
  page.At(654, 160).Write(kBody, "=ﾀ!18ﾝ/!9ﾝﾀ");
  page.Down(100).Write(kBody, "=#ﾀ18/9ﾀﾝ");
  page.Down(90).Write(kEmphasis, "=!2ﾝ");
}

}  // namespace tutor::vorkel
