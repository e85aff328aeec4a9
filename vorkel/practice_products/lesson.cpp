#include "vorkel/practice_products/lesson.h"

#include "framework/lesson/sub_menu_loop.h"
#include "vorkel/practice_products/items.h"

namespace tutor::vorkel {
namespace {

void PracticeProductsSubMenu(Screen& screen) {
  SubMenuLoop(screen, "練習問題　①,②解答　　　③終了",
              {ShowPracticeProductsAnswers1, ShowPracticeProductsAnswers2});
}

}  // namespace

void LessonPracticeProducts(Screen& screen) { PracticeProductsSubMenu(screen); }

}  // namespace tutor::vorkel
