// 課2: two brackets are multiplied out, and the like terms collected.

#include "framework/lesson/vocabulary.h"
#include "vorkel/common/sum.h"
#include "vorkel/common/task_page.h"
#include "vorkel/expand_roots/items.h"
#include "vorkel/expand_roots/picks.h"

namespace tutor::vorkel {
namespace {

// (a√p - b)(√p + c) = number + coefficient × √p.
struct BinomialProduct {
  int p = 0;
  int a = 0;
  int b = 0;
  int c = 0;

  int number() const { return a * p - b * c; }
  int coefficient() const { return a * c - b; }
};

BinomialProduct MakeBinomialProductProblem(Dice& dice, LastPick& last_pick) {
  for (;;) {
    const BinomialProduct problem{.p = PickRadicand(dice, last_pick),
                                  .a = dice.Between(2, 5),
                                  .b = dice.Between(2, 5),
                                  .c = dice.Between(2, 5)};
    if (problem.coefficient() != 0 && problem.number() != 0) {
      return problem;
    }
  }
}

// Asks for the next step, gives it, and takes both off the page again.
void HintAtLikeTerms(TextCursor aside, std::string_view like_terms) {
  aside.Down(120).Write(kNote, "次は？").WaitForKey();
  aside.Gap(44).Write(kEmphasis, like_terms, "　を簡単にする").WaitForKey();
  aside.EraseFrom(aside.y() - 40, kShortPage);
}

void ShowBinomialProduct(TextCursor& page, const BinomialProduct& problem) {
  const auto [p, a, b, c] = problem;
  const std::string root = Root(p);
  const std::string second = Bracketed(root, "+", c);
  const std::string like_terms = Markup("+", Sum({{a * c, root}, {-b, root}}));
  const Term collected{problem.coefficient(), root};
  page.EraseFrom(80, kShortPage);
  page.At(88, 105).Tab(44).Write(kBody, "  ", Bracketed(a, root, -b), second).WaitForKey();
  page.Down(75).Write(kBody, "=", a, root, second, -b, second).WaitForKey();
  page.Down(75).Write(kBody, "=", a, "*", p, like_terms, -b * c).WaitForKey();
  HintAtLikeTerms(page, like_terms);
  page.Down(75).Write(kBody, "=", Sum({{a * p}, collected, {-b * c}})).WaitForKey();
  page.Down(75).Write(kEmphasis, "=", Sum({{problem.number()}, collected}));
}

}  // namespace

void BinomialProductDrill(Screen& screen, LastPick& last_pick) {
  TextCursor page = NewTaskPage(screen, "課2");
  DrillLoop(page, With(last_pick, MakeBinomialProductProblem), ShowBinomialProduct);
  page.Gap(44).Write(kAnswer, "同類項の計算と同じ").WaitForKey();
  page.At(660, 570).Write(kBody, "教科書 問5　をしなさい。");
}

}  // namespace tutor::vorkel
