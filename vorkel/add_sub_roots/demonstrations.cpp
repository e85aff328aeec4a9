#include "framework/figures/dimension_arc.h"
#include "framework/lesson/vocabulary.h"
#include "vorkel/add_sub_roots/items.h"

namespace tutor::vorkel {
namespace {

// A square of area 3 m², whose side stands for √3 m.
constexpr float kSide = 160;
constexpr BoxStyle kSquareOfThree = kResultBox.Sized(kSide, kSide);

TextCursor NewDemonstrationPage(Screen& screen, std::string_view question) {
  TextCursor page = NewPage(screen);
  page.EraseFrom(30);
  return page.At(44, 30).Write(kBody, question);
}

// Marks the length of a level side that runs to the right from `from`.
void MarkSide(Screen& screen, Point from, float length, ArcSide side, const std::string& label) {
  DrawDimensionArc(screen, {.from = from,
                            .to = from + Point{length, 0},
                            .side = side,
                            .dot_step = 2,
                            .dot_colour = kNote,
                            .label = label});
}

// One square of area 3, and four of them as a square whose side is both √3 + √3 and √12.
void DrawSquaresOfThree(Screen& screen) {
  constexpr Point kSingle{600, 140};
  constexpr Point kBlock{840, 140};
  constexpr Point kAcross{kSide, 0};
  constexpr Point kDown{0, kSide};
  TextCursor figure(screen);
  figure.Pen(4).At(kSingle).PlaceBox(kSquareOfThree, "3m^2").WaitForKey();
  MarkSide(screen, kSingle + kDown, kSide, ArcSide::kRight, "!3ﾝm");
  figure.WaitForKey();

  figure.At(kBlock).PlaceBox(kSquareOfThree).PlaceBox(kSquareOfThree);
  figure.Down(kSide).PlaceBox(kSquareOfThree).PlaceBox(kSquareOfThree).WaitForKey();
  MarkSide(screen, kBlock, kSide, ArcSide::kLeft, "!3ﾝm");
  MarkSide(screen, kBlock + kAcross, kSide, ArcSide::kLeft, "!3ﾝm");
  figure.WaitForKey();

  figure.At(920, 260).Write(kAnswer, "3*4=12m^2").WaitForKey();
  MarkSide(screen, kBlock + kDown * 2, 2 * kSide, ArcSide::kRight, "!12ﾝm");
  figure.Pen(3);
}

}  // namespace

void ShowRootSumPitfall(Screen& screen) {
  TextCursor page = NewDemonstrationPage(screen, "課1 次の計算は正しいでしょうか。");
  page.At(176, 130).Write(kBody, "!4ﾝ+!9ﾝ=!13ﾝ").WaitForKey();
  page.Down(70).Write(kBody, "正しくない　　").Write(kNote, "なぜ？").WaitForKey();
  page.Down(70).Write(kBody, " !4ﾝ+!9ﾝ").WaitForKey();
  page.Down(70).Write(kBody, "=2").WaitForKey().Write(kBody, "+3").WaitForKey();
  page.Down(70).Write(kEmphasis, "=5").WaitForKey();
  page.Down(70).Write(kAnswer, "! ﾝの中の数をたしたらダメ！");
}

void ShowLikeRootSum(Screen& screen) {
  TextCursor page = NewDemonstrationPage(screen, "課2 !3ﾝ+!3ﾝ の値は？").WaitForKey();
  DrawSquaresOfThree(screen);

  page.Down(70).Write(kBody, " !3ﾝ+!3ﾝ").WaitForKey();
  const float equals_x = page.x();
  page.Write(kEmphasis, "=!3*4ﾝ=!12ﾝ").WaitForKey();
  page.Down(60).Tab(equals_x).Write(kAnswer, "=2!3ﾝ").WaitForKey();

  page.Down(70).Write(kBody, " !3ﾝ+!3ﾝ+!3ﾝ").WaitForKey();
  page.Down(60).Write(kEmphasis, "=!3*9ﾝ").WaitForKey().Write(kAnswer, "=3!3ﾝ").WaitForKey();

  page.Down(70).Write(kBody, " 2!3ﾝ+3!3ﾝ").WaitForKey();
  page.Down(60).Write(kBody, "=(!3ﾝ+!3ﾝ)+(!3ﾝ+!3ﾝ+!3ﾝ)").WaitForKey();
  page.Down(60).Write(kEmphasis, "=!3*25ﾝ").WaitForKey().Write(kAnswer, "=5!3ﾝ").WaitForKey();

  page.Down(100).Write(kAnswer, "文字と同じ　2x+3x=5x");
}

}  // namespace tutor::vorkel
