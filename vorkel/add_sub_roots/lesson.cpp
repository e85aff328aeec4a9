#include "vorkel/add_sub_roots/lesson.h"

#include "framework/lesson/vocabulary.h"
#include "vorkel/add_sub_roots/items.h"

namespace tutor::vorkel {
namespace {

void ShowAddSubRootsAim(Screen& screen) {
  AimScreen(screen, {"平方根の加法や減法ができるようになろう。"});
}

void AddSubRootsSubMenu(Screen& screen) {
  SubMenuLoop(
      screen, " ①～④基本　⑤問1　⑥課5　⑦問2　⑧課6　⑨問3　⑩終了",
      {ShowRootSumPitfall, ShowLikeRootSum, LikeTermsDrill, MixedTermsDrill, ShowAddSubAnswers1,
       SquareMultiplesDrill, ShowAddSubAnswers2, RationaliseSumDrill, ShowAddSubAnswers3});
}

}  // namespace

void LessonAddSubRoots(Screen& screen) {
  ShowAddSubRootsAim(screen);
  AddSubRootsSubMenu(screen);
}

}  // namespace tutor::vorkel
