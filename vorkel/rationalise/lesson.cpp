#include "vorkel/rationalise/lesson.h"

#include "framework/lesson/vocabulary.h"
#include "vorkel/rationalise/items.h"

namespace tutor::vorkel {
namespace {

void ShowRationaliseAim(Screen& screen) {
  AimScreen(screen, {"1 分母の有理化(整数にする）ができるようになろう。",
                     "2 !　ﾝのついた数の近似値を求めよう。"});
}

void RationaliseSubMenu(Screen& screen) {
  SubMenuLoop(screen, " ①②③有理化　④問7　⑤問8　⑥近似値　⑦問９　⑧まとめ　⑨話しあおう　⑩終了",
              {RationaliseWholeDrill, RationaliseRootDrills, ShowRationaliseExample,
               ShowRationaliseAnswers7, ShowRationaliseAnswers8, ApproximationDrills,
               ShowRationaliseAnswers9, ShowRationaliseSummary, DecimalPointDrill});
}

}  // namespace

void LessonRationalise(Screen& screen) {
  ShowRationaliseAim(screen);
  RationaliseSubMenu(screen);
}

}  // namespace tutor::vorkel
