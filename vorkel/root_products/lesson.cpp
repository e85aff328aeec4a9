#include "vorkel/root_products/lesson.h"

#include "framework/lesson/vocabulary.h"
#include "vorkel/root_products/items.h"

namespace tutor::vorkel {
namespace {

void ShowRootProductsAim(Screen& screen) {
  AimScreen(screen, {"1 !　ﾝをふくむ式の乗法・除法ができるようになろう。",
                     "2 a!bﾝ⇒!kﾝ の変形ができるようになろう。"});
}

void RootProductsSubMenu(Screen& screen) {
  SubMenuLoop(screen, " ①2乗　②積　③商　④まとめ　⑤例1　⑥問2　⑦√k　⑧問3　⑨終了",
              {RootProductsTask1Drills, RootProductFigure, RootQuotientFigure, RootProductsSummary,
               RootProductsExample1, RootProductsQuestion2Answers, RootProductsTask4Drill,
               RootProductsQuestion3Answers});
}

}  // namespace

void LessonRootProducts(Screen& screen) {
  ShowRootProductsAim(screen);
  RootProductsSubMenu(screen);
}

}  // namespace tutor::vorkel
