#include "quenby/root_values/lesson.h"

#include "framework/lesson/vocabulary.h"
#include "quenby/root_values/items.h"

namespace tutor::quenby {
namespace {

void ShowRootValuesAim(Screen& screen) { AimScreen(screen, {" !　ﾝのついた数を小数で表そう。"}); }

void RootValuesSubMenu(Screen& screen) {
  SubMenuLoop(screen,
              "①小数の位　②!2整数　③1位　④2位　⑤まとめ ⑥問2,3　"
              "⑦整数部分例　⑧練習　⑨,⑩問題例　⑪終了",
              {
                  DecimalPlaceDrills,
                  ShowRoot2IntegerPartTask,
                  ShowFirstDecimalPlaceTask,
                  ShowSecondDecimalPlaceTask,
                  ShowRootValuesSummary,
                  ShowRootValuesQuestion2And3Answers,
                  ShowIntegerPartExample,
                  IntegerPartDrill,
                  ShowRangeExample3,
                  ShowRangeExample4,
              });
}

}  // namespace

void LessonRootValues(Screen& screen) {
  ShowRootValuesAim(screen);
  RootValuesSubMenu(screen);
}

}  // namespace tutor::quenby
