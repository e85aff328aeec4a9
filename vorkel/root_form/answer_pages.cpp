// The answers to questions 4 to 6 of the textbook.

#include "framework/figures/factor_ladder.h"
#include "framework/lesson/vocabulary.h"
#include "vorkel/root_form/items.h"

namespace tutor::vorkel {

void ShowRootFormAnswers4(Screen& screen) {
  TextCursor page = AnswerPage(screen, {.text = "問4 解答", .x = 132}, kNarrowShortPage);
  page.WaitForKey();

  page.Down(60).Tab(44).Write(kBody, "(1) !20ﾝ");
  page.Down(60).Write(kBody, "=!4*5ﾝ");
  page.Down(60).Write(kBody, "=!4ﾝ*!5ﾝ");
  page.Down(60).Write(kAnswer, "=2!5ﾝ");

  page.Down(80).Tab(44).Write(kBody, "(2) #ﾀ5/64ﾀﾝ");
  page.Down(100).Write(kBody, "=ﾀ!5ﾝ/!64ﾝﾀ");
  page.Down(90).Write(kAnswer, "=ﾀ!5ﾝ/8ﾀ");

  page.At(528, 90).Tab(440).Write(kBody, "(3) !300ﾝ");
  page.Down(60).Write(kBody, "=!100*3ﾝ");
  page.Down(60).Write(kBody, "=!100ﾝ*!3ﾝ");
  page.Down(60).Write(kAnswer, "=10!3ﾝ");

  page.Down(60).Tab(440).Write(kBody, "(4) !0.02ﾝ");
  page.Down(100).Write(kBody, "=#ﾀ2/100ﾀﾝ").Write(kBody, "=ﾀ!2ﾝ/!100ﾝﾀ");
  page.Down(90).Write(kAnswer, "=ﾀ!2ﾝ/10ﾀ");
}

void ShowRootFormAnswers5(Screen& screen) {
  TextCursor page = AnswerPage(screen, {.text = "問5 解答", .x = 132}, kNarrowShortPage);
  page.WaitForKey();

  page.At(212, 90).Gap(-88).Write(kBody, "(1) !135ﾝ");
  page.Down(60).Write(kBody, "=3*!3*5ﾝ");
  page.Down(60).Write(kAnswer, "=3!15ﾝ");
  const float second_column = page.x() + 220;
  DrawFactorLadder(screen, {.factors = PrimeFactorize(135), .at = page.Down(60).position()});

  page.At(second_column, 90).Gap(-88).Write(kBody, "(2) !588ﾝ");
  page.Down(60).Write(kBody, "=2*7*!3ﾝ");
  page.Down(60).Write(kAnswer, "=14!3ﾝ");
  DrawFactorLadder(screen, {.factors = PrimeFactorize(588), .at = page.Down(60).position()});
}

void ShowRootFormAnswers6(Screen& screen) {
  TextCursor page = AnswerPage(screen, {.text = "問6 解答", .x = 88, .colour = kEmphasis});
  page.WaitForKey();

  page.Down(80).Tab(44).Write(kBody, "(1) !18ﾝ*!12ﾝ");
  page.Down(80).Write(kBody, "=3!2ﾝ*2!3ﾝ");
  page.Down(80).Write(kAnswer, "=6!6ﾝ").WaitForKey();

  page.Down(90).Tab(44).Write(kBody, "(2) !15ﾝ*!10ﾝ");
  page.Down(80).Write(kBody, "=!3*5ﾝ*!2*5ﾝ");
  page.Down(80).Write(kBody, "=!3*2*5^2ﾝ");
  page.Down(80).Write(kAnswer, "=5!6ﾝ").WaitForKey();

  page.At(616, 30).Tab(572).Write(kBody, "(3) 4!2ﾝ*2!6ﾝ");
  page.Down(60).Write(kBody, "=4!2ﾝ*2!2*3ﾝ");
  page.Down(60).Write(kBody, "=4*2*!2^2*3ﾝ");
  page.Down(60).Write(kBody, "=4*2*2*!3ﾝ");
  page.Down(60).Write(kAnswer, "=16!3ﾝ").WaitForKey();

  page.Down(80).Tab(572).Write(kBody, "(4) !28ﾝ*!45ﾝ");
  page.Down(60).Write(kBody, "=!4*7ﾝ*!5*9ﾝ");
  page.Down(60).Write(kBody, "=2!7ﾝ*3!5ﾝ");
  page.Down(60).Write(kBody, "=2*3*!7*5ﾝ");
  page.Down(60).Write(kAnswer, "=6!35ﾝ");
}

}  // namespace tutor::vorkel
