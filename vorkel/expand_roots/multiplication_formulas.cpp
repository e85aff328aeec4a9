// 復習2 and 課3: the multiplication formulas, first with letters and then with a root for x.

#include <array>

#include "framework/lesson/vocabulary.h"
#include "framework/text/label_text.h"
#include "vorkel/common/sum.h"
#include "vorkel/common/task_page.h"
#include "vorkel/expand_roots/items.h"
#include "vorkel/expand_roots/picks.h"

namespace tutor::vorkel {
namespace {

struct MultiplicationFormula {
  std::string_view left;
  std::string_view right;
};

constexpr MultiplicationFormula kTwoBinomials{"(x+a)(x+b)", "x^2+(a+b)x+ab"};
constexpr MultiplicationFormula kSquareOfSum{"(x+a)^2", "x^2+2ax+a^2"};
constexpr MultiplicationFormula kSquareOfDifference{"(x-a)^2", "x^2-2ax+a^2"};
constexpr MultiplicationFormula kSumDifference{"(x+a)(x-a)", "x^2-a^2"};

MultiplicationFormula PickFormula(Dice& dice, LastPick& last_pick) {
  constexpr std::array kFormulas{kTwoBinomials, kSquareOfSum, kSquareOfDifference, kSumDifference};
  const int number = last_pick.PickAnother([&dice] { return dice.Between(1, 4); });
  return kFormulas.at(number - 1);
}

void ShowFormula(TextCursor& page, const MultiplicationFormula& formula) {
  page.EraseFrom(90, kShortPage);
  page.At(132, 170).Write(kBody, formula.left, "=").Gap(16);
  Blank::OnLine(page, kResultBox.Sized(440, 90), "？").Reveal(formula.right);
}

// A problem in which a formula has a root for x and whole numbers for a and b.
struct Expansion {
  MultiplicationFormula formula;
  std::string product;
  std::string applied;  // The formula's right side, with nothing worked out yet.
  std::string result;
};

// (√p + a)(√p - a). The result is never 0, as p is no square.
Expansion MakeSumDifferenceProblem(Dice& dice, LastPick& last_pick) {
  const int p = PickRadicand(dice, last_pick);
  const int a = dice.Between(1, 5);
  return {.formula = kSumDifference,
          .product = Bracketed(Root(p), "+", a) + Bracketed(Root(p), "-", a),
          .applied = Markup(Squared(Bracketed(Root(p))), "-", Squared(a)),
          .result = Markup(p - a * a)};
}

// (√p + a)².
Expansion MakeSquareOfSumProblem(Dice& dice, LastPick& last_pick) {
  const int p = PickRadicand(dice, last_pick);
  const int a = dice.Between(1, 5);
  return {.formula = kSquareOfSum,
          .product = Squared(Bracketed(Root(p), "+", a)),
          .applied = Markup(Squared(Bracketed(Root(p))), "+2*", a, "*", Root(p), "+", Squared(a)),
          .result = Sum({{p + a * a}, {2 * a, Root(p)}})};
}

// A number as it stands in a product: in brackets if it is negative.
std::string Factor(int number) { return ParenthesizeNegative(NumberText(number)); }

// (√p + a)(√p + b), which is no square and in which no term vanishes.
Expansion MakeTwoBinomialsProblem(Dice& dice, LastPick& last_pick) {
  const int p = PickRadicand(dice, last_pick);
  const std::string root = Root(p);
  for (;;) {
    const int a = dice.Between(-5, 5);
    const int b = dice.Between(-5, 5);
    if (a != b && a * b != 0 && a + b != 0 && p + a * b != 0) {
      return {.formula = kTwoBinomials,
              .product = Bracketed(Sum({{1, root}, {a}})) + Bracketed(Sum({{1, root}, {b}})),
              .applied = Markup(Squared(Bracketed(root)), "+", Bracketed(Sum({{a}, {b}})), root,
                                "+", Factor(a), "*", Factor(b)),
              .result = Sum({{p + a * b}, {a + b, root}})};
    }
  }
}

// Runs a drill in the two lines from `top`, and leaves the drills above it standing.
void ExpansionDrill(TextCursor& page, std::string_view label, float top, auto make) {
  DrillLoop(page, make, [label, top](TextCursor& row, const Expansion& problem) {
    row.EraseFrom(top - 20, kShortPage);
    row.At(88, top).Tab(44).Write(kBody, label, " ", problem.product).WaitForKey();
    row.Tab(616).Write(kAnswer, problem.formula.left, "=", problem.formula.right);
    row.Down(70).Write(kBody, "=", problem.applied).WaitForKey();
    row.Write(kEmphasis, "=", problem.result);
  });
}

}  // namespace

void FormulaReviewDrill(Screen& screen, LastPick& last_pick) {
  TextCursor page = NewPage(screen, kShortPage);
  page.At(88, 30).Write(kEmphasis, "<公式復習>").Write(kBody, "　次の式を展開しなさい。");
  DrillLoop(page, With(last_pick, PickFormula), ShowFormula);
}

void MultiplicationFormulaDrills(Screen& screen, LastPick& last_pick) {
  TextCursor page = NewTaskPage(screen, "課3");
  ExpansionDrill(page, "①", 110, With(last_pick, MakeSumDifferenceProblem));
  ExpansionDrill(page, "②", 290, With(last_pick, MakeSquareOfSumProblem));
  ExpansionDrill(page, "③", 470, With(last_pick, MakeTwoBinomialsProblem));
}

}  // namespace tutor::vorkel
