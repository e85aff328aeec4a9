#include "quenby/approximations/lesson.h"

#include "framework/lesson/vocabulary.h"
#include "quenby/approximations/items.h"

namespace tutor::quenby {
namespace {

void ShowApproximationsAim(Screen& screen) {
  // The one sentence stands flush with the heading.
  AimScreen(screen, {}).At(44, 305).Write(kBody, "測定値の表し方について知ろう。");
}

void ApproximationsSubMenu(Screen& screen, LastPick& last_pick) {
  SubMenuLoop(screen, " ①近似値　②範囲　③問１　④有効数字　⑤問2　⑥終了",
              {ShowApproximateValueAndError, With(last_pick, RoundingRangeDrill),
               ShowApproximationsQuestion1Answer, ShowSignificantFigures,
               ShowApproximationsQuestion2Answers});
}

}  // namespace

void LessonApproximations(Screen& screen, LastPick& last_pick) {
  ShowApproximationsAim(screen);
  ApproximationsSubMenu(screen, last_pick);
}

}  // namespace tutor::quenby
