#include "quenby/root_squares/lesson.h"

#include "framework/lesson/vocabulary.h"
#include "quenby/root_squares/items.h"

namespace tutor::quenby {
namespace {

void ShowRootSquaresAim(Screen& screen) {
  Erase(screen, kWholePage);
  AimScreen(screen, {"!a^2ﾝ,(!aﾝ)^2の練習をしよう。"});
}

void RootSquaresSubMenu(Screen& screen) {
  SubMenuLoop(screen, "①練習１　②練習２　③練習３　④終了",
              {RootSquaresPractice1, RootSquaresPractice2, RootSquaresPractice3});
}

}  // namespace

void LessonRootSquares(Screen& screen) {
  ShowRootSquaresAim(screen);
  RootSquaresSubMenu(screen);
}

}  // namespace tutor::quenby
