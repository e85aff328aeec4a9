#include "vorkel/expand_roots/lesson.h"

#include "framework/lesson/vocabulary.h"
#include "vorkel/expand_roots/items.h"

namespace tutor::vorkel {
namespace {

// One sentence on two lines, which stand closer than two sentences do.
void ShowExpandRootsAim(Screen& screen) {
  TextCursor page = AimScreen(screen, {"分配法則や乗法公式を使って、"});
  page.Down(60).Write(kBody, "! ﾝをふくむ式を計算しよう。");
}

void ExpandRootsSubMenu(Screen& screen, LastPick& last_pick) {
  SubMenuLoop(screen, " ①復習1　②課1 ③問4　④課2分配　⑤問５　⑥復習2　⑦課3　⑧問６　⑨終了",
              {ShowDistributiveReview, With(last_pick, RootTimesBinomialDrills),
               ShowExpandRootsAnswers4, With(last_pick, BinomialProductDrill),
               ShowExpandRootsAnswers5, With(last_pick, FormulaReviewDrill),
               With(last_pick, MultiplicationFormulaDrills), ShowExpandRootsAnswers6});
}

}  // namespace

void LessonExpandRoots(Screen& screen, LastPick& last_pick) {
  ShowExpandRootsAim(screen);
  ExpandRootsSubMenu(screen, last_pick);
}

}  // namespace tutor::vorkel
