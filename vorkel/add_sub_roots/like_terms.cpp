#include "framework/lesson/vocabulary.h"
#include "vorkel/add_sub_roots/drill_steps.h"
#include "vorkel/add_sub_roots/items.h"
#include "vorkel/common/sum.h"

namespace tutor::vorkel {
namespace {

// a√p + b√p.
struct LikeTerms {
  int p = 0;
  int a = 0;
  int b = 0;
};

LikeTerms MakeLikeTerms(Dice& dice) {
  return {.p = PrimePickList{2, 3, 5, 6, 7, 10, 11, 13}.Pick(dice, 8),
          .a = DrawWithSign(dice, 1, 9),
          .b = DrawWithSign(dice, 1, 9)};
}

void ShowLikeTerms(TextCursor& page, LikeTerms problem) {
  const auto [p, a, b] = problem;
  const std::string root = Root(p);
  page.EraseFrom(-10);
  page.At(44, 30).Write(kBody, "課3 次の計算をしなさい。");
  page.At(176, 110).Write(kBody, Sum({{a, root}, {b, root}})).WaitForKey();
  page.At(132, 180).Write(kEmphasis, "=", Sum({{a + b, root}})).WaitForKey();
  AskWhy(page, kBody, Collected(a, b, p));
}

}  // namespace

void LikeTermsDrill(Screen& screen) {
  TextCursor page(screen);
  const auto [p, a, b] = DrillLoop(page, MakeLikeTerms, ShowLikeTerms);
  page.Down(120).Write(kAnswer, "文字と同じ");
  page.Down(70).Write(kAnswer, Sum({{a, "x"}, {b, "x"}}), "=").Write(kAnswer, Sum({{a + b, "x"}}));
}

}  // namespace tutor::vorkel
