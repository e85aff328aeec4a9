#include <string_view>

#include "framework/lesson/vocabulary.h"
#include "quenby/practice_basics/items.h"

namespace tutor::quenby {
namespace {

constexpr BoxStyle kNumberBox = kProblemNumberBox.Sized(40, 44);

void WriteAnswer(TextCursor& line, int number, std::string_view problem, std::string_view answer) {
  line.Write(kEmphasis, Bracketed(number)).Write(kBody, problem).Write(kAnswer, answer);
}

void ShowLeftColumn(TextCursor& page) {
  page.At(40, 90).PlaceBox(kNumberBox, 1);
  WriteAnswer(page, 1, "9  ", "@3");
  WriteAnswer(page.Down(60), 2, "400  ", "@20");
  WriteAnswer(page.Down(60), 3, "0.64  ", "@0.8");
  WriteAnswer(page.Down(90), 4, "ﾀ9/49ﾀ  ", "@ﾀ3/7ﾀ");
  page.WaitForKey();

  page.Down(100).PlaceBox(kNumberBox, 2);
  WriteAnswer(page, 1, "!81ﾝ=", "9");
  WriteAnswer(page.Down(60), 2, "!0.16ﾝ=", "0.4");
  WriteAnswer(page.Down(60), 3, "-!100ﾝ=", "-10");
  // Any lower, and the key prompt would cut into the denominators.
  WriteAnswer(page.Down(72), 4, "-#ﾀ4/25ﾀﾝ=", "-ﾀ2/5ﾀ");
  page.WaitForKey();
}

void ShowRightColumn(TextCursor& page) {
  page.At(494, 30).PlaceBox(kNumberBox, 3);
  page.Gap(30).Write(kBody, "(!6ﾝ)\\2=").Write(kAnswer, "6");
  page.Gap(30).Write(kBody, "(-!6ﾝ)\\2=").Write(kAnswer, "6").WaitForKey();

  page.At(494, 110).PlaceBox(kNumberBox, 4).Gap(40).Write(kBody, "0,-!5ﾝ,!3ﾝ,-!2ﾝ,!6ﾝ");
  page.At(548, 170).Write(kBody, "0<3<6 だから 0<!3ﾝ<!6ﾝ");
  page.Down(60).Write(kBody, "5>2 だから　-!5ﾝ<-!2ﾝ");
  page.Down(60).Write(kAnswer, "-!5ﾝ<-!2ﾝ<0<!3ﾝ<!6ﾝ").WaitForKey();

  page.At(494, 370).PlaceBox(kNumberBox, 5).Gap(40).Write(kBody, "!aﾝ<2");
  page.At(548, 430).Write(kBody, "2=!4ﾝ だから !aﾝ<!4ﾝ");
  page.Down(60).Write(kBody, "4より小さい自然数を求めればよい。");
  page.Down(60).Write(kAnswer, "1,2,3");
}

}  // namespace

void ShowPracticeBasicsAnswers(Screen& screen) {
  TextCursor page = NewPage(screen, kNarrowShortPage);
  page.At(94, 30).PlaceBox(kTitleBox.Sized(360, 46), "練習問題");
  ShowLeftColumn(page);
  ShowRightColumn(page);
}

}  // namespace tutor::quenby
