#include "quenby/practice_basics/lesson.h"

#include "framework/lesson/sub_menu_loop.h"
#include "quenby/practice_basics/items.h"

namespace tutor::quenby {
namespace {

void PracticeBasicsSubMenu(Screen& screen) {
  SubMenuLoop(screen, "練習問題　①解答　②終了", {ShowPracticeBasicsAnswers});
}

}  // namespace

void LessonPracticeBasics(Screen& screen) { PracticeBasicsSubMenu(screen); }

}  // namespace tutor::quenby
