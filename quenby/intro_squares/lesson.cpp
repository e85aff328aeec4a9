#include "quenby/intro_squares/lesson.h"

#include "framework/lesson/vocabulary.h"
#include "quenby/intro_squares/items.h"
#include "quenby/intro_squares/squares_figure.h"

namespace tutor::quenby {
namespace {

void ShowIntroSquaresAim(Screen& screen) {
  AimScreen(screen, {"正方形の面積と1辺の長さを求めよう。"});
}

void IntroSquaresSubMenu(Screen& screen) {
  SubMenuLoop(screen, " ①面積　②　1辺の長さ　③終了", {ShowIntroSquareAreas, ShowIntroSquareSides});
}

}  // namespace

void LessonIntroSquares(Screen& screen) {
  TextCursor page(screen);
  ShowIntroSquaresAim(screen);
  page.WaitForKey();
  DrawSquaresFigure(screen);
  page.At(22, 390).Write(kBody, "問1 正方形の面積を求めなさい。");
  page.Down(60).Write(kBody, "問2 1辺の長さを求めなさい。");
  IntroSquaresSubMenu(screen);
}

}  // namespace tutor::quenby
