// The drills whose terms have to be rewritten before they are seen to be alike.

#include "framework/lesson/vocabulary.h"
#include "vorkel/add_sub_roots/drill_steps.h"
#include "vorkel/add_sub_roots/items.h"
#include "vorkel/common/rationalising.h"
#include "vorkel/common/sum.h"
#include "vorkel/common/task_page.h"

namespace tutor::vorkel {
namespace {

// √(a²p) − √(b²p) + c√p.
struct SquareMultiples {
  int p = 0;
  int a = 0;
  int b = 0;
  int c = 0;
};

// √(a²p) + bp/√p.
struct RationaliseSum {
  int p = 0;
  int a = 0;
  int b = 0;
};

SquareMultiples MakeSquareMultiplesProblem(Dice& dice) {
  PrimePickList coefficients{2, 3, 4, 5, 6, 7};
  SquareMultiples problem{.p = PrimePickList().Pick(dice, 3),
                          .a = coefficients.Pick(dice, 5),
                          .b = coefficients.Pick(dice, 4),
                          .c = coefficients.Pick(dice, 4)};
  if (problem.b == problem.a + problem.c) {
    ++problem.b;  // The answer should keep its root.
  }
  return problem;
}

RationaliseSum MakeRationaliseSumProblem(Dice& dice) {
  PrimePickList coefficients{2, 3, 4, 5, 6, 7};
  return {.p = PrimePickList().Pick(dice, 4),
          .a = coefficients.Pick(dice, 5),
          .b = coefficients.Pick(dice, 5)};
}

// Why √(a²p) is a√p.
std::string SquareUnderRoot(int a, int p) {
  return Root(a * a * p) + "=" + Root(Squared(a), "*", p);
}

// Gives the reason for the line just written, and takes it away again.
void ExplainInPassing(TextCursor aside, std::string_view reason) {
  AskWhy(aside, kEmphasis, reason).WaitForKey();
  aside.EraseFrom(aside.y() - 40, kShortPage).WaitForKey();
}

void ShowSquareMultiples(TextCursor& page, SquareMultiples problem) {
  const auto [p, a, b, c] = problem;
  const std::string root = Root(p);
  page.EraseFrom(80, kShortPage).At(44, 105);
  page.Write(kBody, "  ", Root(a * a * p), "-", Root(b * b * p), "+", c, root).WaitForKey();
  page.At(88, 180).Write(kBody, "=", a, root);
  ExplainInPassing(page, SquareUnderRoot(a, p));
  page.At(88, 180).Write(kBody, "=", a, root, "-", b, root, "+", c, root);
  ExplainInPassing(page, SquareUnderRoot(b, p));
  page.Down(75).Write(kEmphasis, "=", Sum({{a - b + c, root}}));
}

void ShowRationaliseSum(TextCursor& page, RationaliseSum problem) {
  const auto [p, a, b] = problem;
  const std::string root = Root(p);
  const std::string fraction = Fraction(b * p, root);
  page.EraseFrom(80, kShortPage).At(44, 105);
  page.Write(kBody, "  ", Root(a * a * p), "+", fraction).WaitForKey();
  page.At(88, 225).Write(kBody, "=", a, root);
  ExplainInPassing(page, SquareUnderRoot(a, p));
  page.At(88, 225).Write(kBody, "=", a, root, "+", Rationalised(b * p, p));
  ExplainInPassing(page, fraction + "=" + ExtendedByRoot(b * p, p));
  page.Down(120).Write(kBody, "=", a, root, "+", b, root).WaitForKey();
  page.Down(75).Write(kEmphasis, "=", a + b, root);
}

}  // namespace

void SquareMultiplesDrill(Screen& screen) {
  TextCursor page = NewTaskPage(screen, "課5");
  DrillLoop(page, MakeSquareMultiplesProblem, ShowSquareMultiples);
  page.WaitForKey();
  page.At(44, 345).Write(kAnswer, "a!bﾝに変形してから計算する！").WaitForKey();
  page.At(44, 570).Write(kBody, "教科書P57 問2　をしなさい。");
}

void RationaliseSumDrill(Screen& screen) {
  TextCursor page = NewTaskPage(screen, "課6");
  DrillLoop(page, MakeRationaliseSumProblem, ShowRationaliseSum);
  page.WaitForKey();
  page.Tab(440).Write(kAnswer, "分母を有理化してから計算する！").WaitForKey();
  page.At(44, 570).Write(kEmphasis, "教科書 問3　をしなさい。");
}

}  // namespace tutor::vorkel
