#include "quenby/rational_irrational/lesson.h"

#include "framework/lesson/vocabulary.h"
#include "quenby/rational_irrational/items.h"

namespace tutor::quenby {
namespace {

void ShowRationalIrrationalAim(Screen& screen) {
  AimScreen(screen, {"有理数と無理数を分類しよう。"});
}

void RationalIrrationalSubMenu(Screen& screen) {
  SubMenuLoop(screen, "①説明　②課題　③問1　④数分類　⑤数直線例　⑥循環小数　⑦終了",
              {ShowRationalIrrationalDefinitions, ShowRationalityTask, ShowRationalQuestion1Answers,
               ShowNumberClassification, ShowNumberLineTask, ShowRecurringDecimals});
}

}  // namespace

void LessonRationalIrrational(Screen& screen) {
  ShowRationalIrrationalAim(screen);
  RationalIrrationalSubMenu(screen);
}

}  // namespace tutor::quenby
