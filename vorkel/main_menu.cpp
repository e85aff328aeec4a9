#include "vorkel/main_menu.h"

#include "framework/lesson/dice.h"
#include "framework/prompts/main_menu_loop.h"
#include "vorkel/add_sub_roots/lesson.h"
#include "vorkel/expand_roots/lesson.h"
#include "vorkel/practice_add_expand/lesson.h"
#include "vorkel/practice_products/lesson.h"
#include "vorkel/rationalise/lesson.h"
#include "vorkel/root_form/lesson.h"
#include "vorkel/root_products/lesson.h"

namespace tutor::vorkel {

void VorkelMainMenu(Screen& screen) {
  LastPick last_pick;
  const std::vector<MainMenuItem> items{
      {"1　! ﾝの積と商", LessonRootProducts},
      {"2　a!bﾝ,乗法の工夫", LessonRootForm},
      {"3　分母の有理化、近似値", LessonRationalise},
      {"4　練習問題", LessonPracticeProducts},
      {"5　平方根の加減", LessonAddSubRoots},
      {"6　分配・公式計算", With(last_pick, LessonExpandRoots)},
      {"7　練習問題", LessonPracticeAddExpand},
      {"8　終了"},
  };
  MainMenuLoop(screen, items);
}

}  // namespace tutor::vorkel
