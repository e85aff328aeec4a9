#include "quenby/meaning_of_roots/lesson.h"

#include "framework/lesson/vocabulary.h"
#include "quenby/meaning_of_roots/items.h"

namespace tutor::quenby {
namespace {

void ShowMeaningOfRootsAim(Screen& screen) {
  Erase(screen, kWholePage);
  AimScreen(screen, {"1 2乗してaになる数について考えよう。", "2 平方根を求めよう。"});
}

void MeaningOfRootsSubMenu(Screen& screen) {
  SubMenuLoop(screen, "①例1　②問1　③例２　④問３　⑤例３　⑥説明１　⑦問５　⑧終了",
              {ShowRootsExample1, ShowQuestion1Answers, ShowRootsExample2, ShowQuestion3Practice,
               ShowRootsExample3, ShowRootsExplanation1, ShowQuestion5Answers});
}

}  // namespace

void LessonMeaningOfRoots(Screen& screen) {
  ShowMeaningOfRootsAim(screen);
  MeaningOfRootsSubMenu(screen);
}

}  // namespace tutor::quenby
