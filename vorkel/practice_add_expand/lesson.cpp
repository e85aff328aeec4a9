#include "vorkel/practice_add_expand/lesson.h"

#include "framework/lesson/sub_menu_loop.h"
#include "vorkel/common/answers_not_included.h"

namespace tutor::vorkel {
namespace {

void ShowPracticeAddExpandAnswers(Screen& screen) {
  ShowAnswersNotIncluded(screen, "練習問題 解答");
}

}  // namespace

void LessonPracticeAddExpand(Screen& screen) {
  SubMenuLoop(screen, "練習問題　①解答　　②終了", {ShowPracticeAddExpandAnswers});
}

}  // namespace tutor::vorkel
