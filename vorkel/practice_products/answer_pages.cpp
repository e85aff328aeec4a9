#include "framework/lesson/vocabulary.h"
#include "vorkel/practice_products/items.h"

namespace tutor::vorkel {
namespace {

// Clears the page and heads it. The margin is left where the working lines start.
TextCursor NewPracticePage(Screen& screen, int number) {
  TextCursor page = NewPage(screen, kNarrowShortPage);
  page.At(94, 30).PlaceBox(kTitleBox.Sized(360, 44), "練習問題");
  page.Gap(10).PlaceBox(kProblemNumberBox.Sized(40, 44), number);
  return page;
}

// A problem, with its number hanging out to the left of the margin.
TextCursor& Pose(TextCursor& page, int number, std::string_view problem) {
  return page.Gap(-54).Write(kEmphasis, Bracketed(number)).Write(kBody, problem);
}

}  // namespace

void ShowPracticeProductsAnswers1(Screen& screen) {
  TextCursor page = NewPracticePage(screen, 1);
  Pose(page.Down(60), 1, "!6ﾝ*2!3ﾝ");
  page.Down(60).Write(kBody, "=2*!3*3*2ﾝ");
  page.Down(60).Write(kBody, "=2*3*!2ﾝ").Write(kAnswer, "=6!2ﾝ");

  Pose(page.Down(80), 2, "!18ﾝ/!8ﾝ");
  page.Down(90).Write(kBody, "=#ﾀ18/8ﾀﾝ").Write(kBody, "=#ﾀ9/4ﾀﾝ").Write(kAnswer, "=ﾀ3/2ﾀ");

  Pose(page.Down(80), 3, "!50ﾝ*!48ﾝ");
  page.Down(60).Write(kBody, "=5!2ﾝ*4!3ﾝ").Write(kAnswer, "=20!6ﾝ");

  Pose(page.At(588, 30), 4, "!10ﾝ/!5ﾝ*(-!2ﾝ)");
  page.Down(70).Write(kBody, "=-#ﾀ10*2/5ﾀﾝ");
  page.Down(70).Write(kBody, "=-!2*2ﾝ").Write(kAnswer, "=-2");

  Pose(page.Down(80), 5, "!24ﾝ/(-!18ﾝ)/!3ﾝ");
  page.Down(90).Write(kBody, "=-#ﾀ24/18*3ﾀﾝ");
  page.Down(90).Write(kBody, "=-#ﾀ4/3*3ﾀﾝ").Write(kAnswer, "=-ﾀ2/3ﾀ");
}

void ShowPracticeProductsAnswers2(Screen& screen) {
  TextCursor page = NewPracticePage(screen, 2);
  Pose(page.Down(80), 1, "ﾀ1/!3ﾝﾀ=ﾀ1*!3ﾝ/!3ﾝ*!3ﾝﾀ").Write(kAnswer, "=ﾀ!3ﾝ/3ﾀ");
  Pose(page.Down(100), 2, "ﾀ!3ﾝ/!7ﾝﾀ=ﾀ!3ﾝ*!7ﾝ/!7ﾝ*!7ﾝﾀ").Write(kAnswer, "=ﾀ!21ﾝ/7ﾀ");
  Pose(page.Down(100), 3, "ﾀ2/!6ﾝﾀ=ﾀ2*!6ﾝ/!6ﾝ*!6ﾝﾀ");
  page.Down(90).Write(kBody, "=ﾀ2*!6ﾝ/6ﾀ").Write(kAnswer, "=ﾀ!6ﾝ/3ﾀ");
}

}  // namespace tutor::vorkel
