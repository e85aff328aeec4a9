#include "quenby/main_menu.h"

#include "framework/lesson/dice.h"
#include "framework/prompts/main_menu_loop.h"
#include "quenby/approximations/lesson.h"
#include "quenby/compare_roots/lesson.h"
#include "quenby/intro_squares/lesson.h"
#include "quenby/meaning_of_roots/lesson.h"
#include "quenby/practice_basics/lesson.h"
#include "quenby/rational_irrational/lesson.h"
#include "quenby/root_squares/lesson.h"
#include "quenby/root_values/lesson.h"

namespace tutor::quenby {

void QuenbyMainMenu(Screen& screen) {
  LastPick last_pick;
  const std::vector<MainMenuItem> items{
      {"1　導入", LessonIntroSquares},
      {"2　平方根の意味", LessonMeaningOfRoots},
      {"3　(!aﾝ)^2,!a^2ﾝ", LessonRootSquares},
      {"4　平方根の大小", LessonCompareRoots},
      {"5　練習問題", LessonPracticeBasics},
      {"6　平方根の値", LessonRootValues},
      {"7　有理数と無理数", LessonRationalIrrational},
      {"8　真の値と近似値", With(last_pick, LessonApproximations)},
      {"9　終了"},
  };
  MainMenuLoop(screen, items);
}

}  // namespace tutor::quenby
