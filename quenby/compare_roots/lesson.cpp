#include "quenby/compare_roots/lesson.h"

#include "framework/lesson/vocabulary.h"
#include "quenby/compare_roots/items.h"

namespace tutor::quenby {
namespace {

void ShowCompareRootsAim(Screen& screen) {
  AimScreen(screen, {"!　ﾝのついた数の大小関係を調べよう。"});
}

void CompareRootsSubMenu(Screen& screen) {
  SubMenuLoop(
      screen, "①課題１　②復習　③Q　④例５ ⑤まとめ　⑥問６　⑦終了",
      {CompareRootsTask1, CompareRootsReview, ShowCompareRootsQuestion, ShowCompareRootsExample5,
       ShowCompareRootsSummary, ShowCompareRootsQuestion6Answers});
}

}  // namespace

void LessonCompareRoots(Screen& screen) {
  ShowCompareRootsAim(screen);
  CompareRootsSubMenu(screen);
}

}  // namespace tutor::quenby
