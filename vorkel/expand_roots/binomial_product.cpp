// 課2: two brackets are multiplied out, and the like terms collected.

#include "framework/lesson/vocabulary.h"
#include "vorkel/common/sum.h"
#include "vorkel/expand_roots/items.h"
#include "vorkel/expand_roots/picks.h"

namespace tutor::vorkel {
namespace {

// (a√p - b)(√p + c) = number + coefficient × √p.
struct BinomialProduct {
  int p;
  int a;
  int b;
  int c;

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
void HintAtLikeTerms(TextCursor page, std::string_view like_terms) {
  page.Down(120).Write(kNote, "次は？").WaitForKey();
  page.Gap(44).Write(kEmphasis, like_terms, "　を簡単にする").WaitForKey();
  page.Erase({0, page.y() - 40}, {1760, 1500});
}

void ShowBinomialProduct(TextCursor& page, const BinomialProduct& problem) {
  const auto [p, a, b, c] = problem;
  const std::string root = Root(p);
  const std::string second = Bracketed(root, "+", c);
  const std::string like_terms = Markup("+", Sum({{a * c, root}, {-b, root}}));
  const Term collected{problem.coefficient(), root};
  page.Erase({0, 80}, {1760, 1500});
  page.At(88, 105).Tab(44).Write(kBody, "  ", Bracketed(a, root, -b), second).WaitForKey();
  page.Down(75).Write(kBody, "=", a, root, second, -b, second).WaitForKey();
  page.Down(75).Write(kBody, "=", a, "*", p, like_terms, -b * c).WaitForKey();
  HintAtLikeTerms(page, like_terms);
  page.Down(75).Write(kBody, "=", Sum({{a * p}, collected, {-b * c}})).WaitForKey();
  page.Down(75).Write(kEmphasis, "=", Sum({{problem.number()}, collected}));
}

}  // namespace

void BinomialProductDrill(Screen& screen, LastPick& last_pick) {
  TextCursor page = NewPage(screen, kShortPage);
  page.At(44, 30).Write(kBody, "課2 次の計算をしなさい。");
  DrillLoop(page, With(last_pick, MakeBinomialProductProblem), ShowBinomialProduct);
  page.Gap(44).Write(kAnswer, "同類項の計算と同じ").WaitForKey();
  page.At(660, 570).Write(kBody, "教科書 問5　をしなさい。");
}

}  // namespace tutor::vorkel
