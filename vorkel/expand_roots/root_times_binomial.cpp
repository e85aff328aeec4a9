// 課1: a root is multiplied into a bracket of two terms.

#include "framework/lesson/vocabulary.h"
#include "vorkel/common/sum.h"
#include "vorkel/common/task_page.h"
#include "vorkel/expand_roots/items.h"
#include "vorkel/expand_roots/picks.h"

namespace tutor::vorkel {
namespace {

// √a(√a + b).
struct RootTimesSum {
  int a = 0;
  int b = 0;
};

// √a(c√a - b) and √a(√c√a - b), each posed with one root in the bracket.
struct RootTimesDifference {
  int a = 0;
  int b = 0;
  int c = 0;
};

RootTimesSum MakeRootTimesSumProblem(Dice& dice, LastPick& last_pick) {
  return {.a = PickRadicand(dice, last_pick), .b = dice.Between(2, 5)};
}

RootTimesDifference MakeRootTimesMultipleProblem(Dice& dice, LastPick& last_pick) {
  return {.a = PickRadicand(dice, last_pick), .b = dice.Between(2, 5), .c = dice.Between(2, 5)};
}

RootTimesDifference MakeRootTimesProductProblem(Dice& dice, LastPick& last_pick) {
  for (;;) {
    const RootTimesDifference problem{
        .a = PickRadicand(dice, last_pick), .b = dice.Between(2, 5), .c = DrawSmallPrime(dice, 5)};
    if (problem.c != problem.a) {
      return problem;
    }
  }
}

void ShowRootTimesSum(TextCursor& page, const RootTimesSum& problem) {
  const auto [a, b] = problem;
  const std::string root = Root(a);
  page.EraseFrom(80, kShortPage);
  page.At(88, 100).Tab(44).Write(kBody, "① ", root, Bracketed(root, "+", b)).WaitForKey();
  page.Down(70).Write(kBody, "=", root, "*", root, "+", root, "*", b).WaitForKey();
  page.Down(70).Write(kEmphasis, "=", Sum({{a}, {b, root}}));
}

void ShowRootTimesMultiple(TextCursor& page, const RootTimesDifference& problem) {
  const auto [a, b, c] = problem;
  const std::string root = Root(a);
  page.EraseFrom(320, kShortPage);
  page.At(88, 370).Tab(44).Write(kBody, "② ", root, Bracketed(Root(c * c * a), -b)).WaitForKey();
  page.Down(70).Write(kBody, "=", root, Bracketed(c, root, -b)).WaitForKey();
  page.Down(70).Write(kBody, "=", root, "*", c, root, "+", root, "*", Bracketed(-b)).WaitForKey();
  page.Down(70).Write(kBody, "=", a, "*", c, -b, root).WaitForKey();
  page.Write(kEmphasis, "=", Sum({{c * a}, {-b, root}}));
}

void ShowRootTimesProduct(TextCursor& page, const RootTimesDifference& problem) {
  const auto [a, b, c] = problem;
  const std::string root = Root(a);
  const std::string product = Root(c * a);
  page.Erase({660, 20}, {1760, 1510});  // From above the overlines of the first line.
  page.At(660, 30).Tab(616).Write(kBody, "③ ", root, Bracketed(product, -b)).WaitForKey();
  page.Down(80).Write(kBody, "=", root, "*", product, "+", root, "*", Bracketed(-b)).WaitForKey();
  page.Down(80).Write(kBody, "=", root, "*", Bracketed(root, "*", Root(c)), -b, root).WaitForKey();
  page.Down(80).Write(kEmphasis, "=", Sum({{a, Root(c)}, {-b, root}}));
}

}  // namespace

void RootTimesBinomialDrills(Screen& screen, LastPick& last_pick) {
  TextCursor page = NewTaskPage(screen, "課1");
  DrillLoop(page, With(last_pick, MakeRootTimesSumProblem), ShowRootTimesSum);
  page.Gap(44).Write(kAnswer, "分配法則");
  DrillLoop(page, With(last_pick, MakeRootTimesMultipleProblem), ShowRootTimesMultiple);
  page.Gap(44).Write(kAnswer, "a!bﾝ");
  DrillLoop(page, With(last_pick, MakeRootTimesProductProblem), ShowRootTimesProduct);
  page.Down(60).Gap(44).Write(kAnswer, "共通因数の積").WaitForKey();
  page.At(660, 570).Write(kBody, "教科書 問4　をしなさい。");
}

}  // namespace tutor::vorkel
