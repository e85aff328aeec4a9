#include "vorkel/root_form/lesson.h"

#include "framework/lesson/vocabulary.h"
#include "vorkel/root_form/items.h"

namespace tutor::vorkel {
namespace {

void ShowRootFormAim(Screen& screen) {
  AimScreen(screen, {"1 !kﾝ⇒a!bﾝ の変形ができるようになろう。", "2 くふうして積を計算しよう。"});
}

void RootFormSubMenu(Screen& screen) {
  SubMenuLoop(screen, " ①例３　②問4　③④例４　⑤問5　⑥まとめ　⑦⑧積工夫　⑨問6　⑩終了",
              {RootFormExample3Drills, ShowRootFormAnswers4, RootFormBoxDrill, RootFormLadderDrill,
               ShowRootFormAnswers5, ShowRootFormSummary, ShowRootProductExamples,
               CommonFactorProductDrill, ShowRootFormAnswers6});
}

}  // namespace

void LessonRootForm(Screen& screen) {
  ShowRootFormAim(screen);
  RootFormSubMenu(screen);
}

}  // namespace tutor::vorkel
