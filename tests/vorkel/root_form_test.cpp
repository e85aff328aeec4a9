#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "framework/arithmetic/markup.h"
#include "tests/support/drill_sampler.h"
#include "tests/support/markup_value.h"
#include "tests/support/worked_answers.h"
#include "vorkel/main_menu.h"

namespace tutor {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;
using testing::Truly;

// Ends the heading of a drill. The problem follows.
constexpr const char* kTask = "しなさい。";

Item RootFormItem(int item) { return {vorkel::kProgram, 2, item}; }

// The line with each "_" replaced by what the last boxes are filled with, from left to right.
std::string WithBoxes(std::string line, const Recording& problem) {
  std::vector boxes(problem.formulas.end() - std::ranges::count(line, '_'), problem.formulas.end());
  std::ranges::sort(boxes, {}, [](const WrittenFormula& box) { return box.at.x; });
  for (const WrittenFormula& box : boxes) {
    line.replace(line.find('_'), 1, box.markup);
  }
  return line;
}

Point PlaceOf(const std::string& markup, const Recording& problem) {
  return std::ranges::find(problem.formulas, markup, &WrittenFormula::markup)->at;
}

// What follows the last "=".
std::vector<double> NumbersOfAnswer(const std::string& chain) {
  return NumbersIn(chain.substr(chain.rfind('=')));
}

TEST(RootForm, TakesASquareFactorOutOfTheRoot) {
  const std::vector<Recording> problems = EveryProblem(RootFormItem(1), 1);
  EXPECT_THAT(problems, SizeIs(3 * 4));
  for (const Recording& problem : problems) {
    const std::string chain = WithBoxes(problem.TextAfter(kTask) + "!_*_ﾝ=!_ﾝ*!_ﾝ=_!_ﾝ", problem);
    EXPECT_PRED1(IsSound, chain);
    EXPECT_THAT(NumbersOfAnswer(chain), ElementsAre(AnyOf(2, 3, 4), AnyOf(2, 3, 5, 6)));
  }
}

TEST(RootForm, TakesASquareDenominatorOutOfTheRoot) {
  const std::vector<Recording> problems = EveryProblem(RootFormItem(1), 2);
  EXPECT_THAT(problems, SizeIs(6 * 5));
  for (const Recording& problem : problems) {
    const auto [below, above, result] = problem.LastTexts<3>();
    EXPECT_LT(PlaceOf(above, problem).y, PlaceOf(below, problem).y);
    const std::string chain = problem.Texts().front() + Fraction(above, below) + "=" + result;
    EXPECT_PRED1(IsSound, chain);
    EXPECT_THAT(NumbersOfAnswer(chain), AllOf(SizeIs(2), Each(AnyOf(2, 3, 5, 7, 11, 13))));
  }
}

TEST(RootForm, TakesTwoSquaresOutOfTheRootBoxByBox) {
  const std::vector<Recording> problems = EveryProblem(RootFormItem(3));
  EXPECT_THAT(problems, SizeIs(3 * 3 * 6));
  for (const Recording& problem : problems) {
    const std::string posed = problem.TextAfter(kTask);
    EXPECT_PRED1(IsSound, WithBoxes(posed + "=!_ﾝ*!_ﾝ*!_ﾝ=_*_*!_ﾝ=_!_ﾝ", problem));
    const std::vector<double> primes = NumbersIn(posed);
    EXPECT_THAT(primes,
                ElementsAre(AnyOf(2, 3, 5), AnyOf(2, 3, 5, 7), AnyOf(2, 3, 5, 7, 11, 13, 17, 19)));
    EXPECT_THAT(std::set(primes.begin(), primes.end()), SizeIs(3));
  }
}

TEST(RootForm, FindsTheSquaresWithALadderOfTheRadicand) {
  const std::vector<Recording> problems = EveryProblem(RootFormItem(4));
  EXPECT_THAT(problems, SizeIs(3 * 5));  // 2 × 3 and 3 × 2 pose the same problem.
  for (const Recording& problem : problems) {
    const std::string posed = problem.TextAfter(kTask);
    const std::string chain = posed + problem.Texts().back();
    EXPECT_PRED1(IsSound, chain);
    EXPECT_THAT(NumbersOfAnswer(chain), ElementsAre(AnyOf(6, 10, 15), AnyOf(2, 3, 5, 7, 11)));
    const std::string top_of_ladder = problem.TextAfter(")");
    EXPECT_EQ(NumbersIn(top_of_ladder), NumbersIn(posed));
  }
}

TEST(RootForm, MultipliesRootsWithACommonFactor) {
  const std::vector<Recording> problems = EveryProblem(RootFormItem(8));
  EXPECT_THAT(problems, SizeIs(3 * 2 * 5));
  for (const Recording& problem : problems) {
    const auto [posed, first_root, second_root, joined, answer] = problem.LastTexts<5>();
    const std::string chain = Markup(posed, first_root, second_root, joined, answer);
    EXPECT_PRED1(IsSound, chain);
    EXPECT_THAT(NumbersOfAnswer(chain),
                ElementsAre(AnyOf(2, 3, 4, 5, 7, 8, 11), AnyOf(15, 21, 35)));
  }
}

TEST(RootForm, GivesTheLastFractionInItsOtherForm) {
  for (const int seed : {0, 1, 2}) {
    const auto [last_problem, closing] = EndOfDrill(RootFormItem(1), 2, seed);
    const std::string note = closing.Texts().front();
    const std::string other_form = note.substr(0, note.find(" でもよい"));
    EXPECT_PRED1(IsSound, last_problem.Texts().back() + "=" + other_form);
  }
}

TEST(RootForm, WorksTheLastLadderProblemOnceMore) {
  for (const int seed : {0, 1, 2}) {
    const auto [last_problem, closing] = EndOfDrill(RootFormItem(4), 1, seed);
    const std::string posed_again = closing.TextAfter("素因数分解");
    const auto [factorised, taken_out, answer, homework] = closing.LastTexts<4>();
    EXPECT_EQ(posed_again + "=", last_problem.TextAfter(kTask));
    EXPECT_PRED1(IsSound, Markup(posed_again, factorised, taken_out, answer));
  }
}

TEST(RootForm, EveryTextbookAnswerIsTrue) {
  for (const auto& [item, answers] : {std::pair(2, 4), std::pair(5, 2), std::pair(9, 4)}) {
    EXPECT_THAT(WorkedAnswers(VisitItem(RootFormItem(item)).Whole()),
                AllOf(SizeIs(answers), Each(Truly(IsSound))));
  }
}

}  // namespace
}  // namespace tutor
