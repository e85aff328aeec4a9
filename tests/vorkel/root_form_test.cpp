#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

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

Item RootFormItem(int item) { return {vorkel::kProgram, 2, item}; }

bool IsSoundWorking(const std::string& chain) { return IsTrue(chain) && ReadsWell(chain); }

// The line with each "_" replaced by what the last boxes are filled with, from left to right.
std::string WithBoxes(std::string line, const Recording& problem) {
  std::vector boxes(problem.formulas.end() - std::ranges::count(line, '_'), problem.formulas.end());
  std::ranges::sort(boxes, {}, [](const WrittenFormula& box) { return box.at.x; });
  for (const WrittenFormula& box : boxes) {
    line.replace(line.find('_'), 1, box.markup);
  }
  return line;
}

// What follows the last "=".
std::vector<double> NumbersOfAnswer(const std::string& chain) {
  return NumbersIn(chain.substr(chain.rfind('=')));
}

TEST(RootForm, TakesASquareFactorOutOfTheRoot) {
  const std::vector<Recording> problems = EveryProblem(RootFormItem(1), 1);
  EXPECT_THAT(problems, SizeIs(3 * 4));
  for (const Recording& problem : problems) {
    const std::string chain = WithBoxes(problem.Texts().at(1) + "!_*_ﾝ=!_ﾝ*!_ﾝ=_!_ﾝ", problem);
    EXPECT_PRED1(IsSoundWorking, chain);
    EXPECT_THAT(NumbersOfAnswer(chain), ElementsAre(AnyOf(2, 3, 4), AnyOf(2, 3, 5, 6)));
  }
}

TEST(RootForm, TakesASquareDenominatorOutOfTheRoot) {
  const std::vector<Recording> problems = EveryProblem(RootFormItem(1), 2);
  EXPECT_THAT(problems, SizeIs(6 * 5));
  for (const Recording& problem : problems) {
    const auto last = problem.formulas.rbegin();
    const WrittenFormula& upper = last[1];
    const WrittenFormula& lower = last[2];
    EXPECT_LT(upper.at.y, lower.at.y);
    const std::string chain =
        problem.Texts().front() + upper.markup + "/" + lower.markup + "=" + last->markup;
    EXPECT_PRED1(IsSoundWorking, chain);
    EXPECT_THAT(NumbersOfAnswer(chain), AllOf(SizeIs(2), Each(AnyOf(2, 3, 5, 7, 11, 13))));
  }
}

TEST(RootForm, TakesTwoSquaresOutOfTheRootBoxByBox) {
  const std::vector<Recording> problems = EveryProblem(RootFormItem(3));
  EXPECT_THAT(problems, SizeIs(3 * 3 * 6));
  for (const Recording& problem : problems) {
    const std::string posed = problem.Texts().at(1);
    EXPECT_PRED1(IsSoundWorking, WithBoxes(posed + "=!_ﾝ*!_ﾝ*!_ﾝ=_*_*!_ﾝ=_!_ﾝ", problem));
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
    const std::vector<std::string> texts = problem.Texts();
    const std::string chain = texts.at(1) + texts.back();
    EXPECT_PRED1(IsSoundWorking, chain);
    EXPECT_THAT(NumbersOfAnswer(chain), ElementsAre(AnyOf(6, 10, 15), AnyOf(2, 3, 5, 7, 11)));
    EXPECT_EQ(NumbersIn(texts.at(3)), NumbersIn(texts.at(1))) << "at the top of the ladder";
  }
}

TEST(RootForm, MultipliesRootsWithACommonFactor) {
  const std::vector<Recording> problems = EveryProblem(RootFormItem(8));
  EXPECT_THAT(problems, SizeIs(3 * 2 * 5));
  for (const Recording& problem : problems) {
    const std::vector<std::string> rows = problem.Rows();
    const std::string chain = rows.at(1) + rows.at(2) + rows.at(3) + rows.at(4);
    EXPECT_PRED1(IsSoundWorking, chain);
    EXPECT_THAT(NumbersOfAnswer(chain),
                ElementsAre(AnyOf(2, 3, 4, 5, 7, 8, 11), AnyOf(15, 21, 35)));
  }
}

// The formulas written after a drill's last problem, and the answer to that problem.
struct Closing {
  std::string answer;
  std::vector<std::string> texts;
};

Closing CloseDrill(int item, int seed) {
  const std::vector<Step> steps =
      VisitItem(RootFormItem(item), {.seed = seed, .problems = 3}).steps;
  const auto last_problem = std::find_if(steps.rbegin(), steps.rend(), [](const Step& step) {
    return step.prompt == Prompt::kNextStep;
  });
  Recording closing;
  std::for_each(last_problem.base(), steps.end(), [&](const Step& step) { closing.Append(step); });
  return {last_problem->Texts().back(), closing.Texts()};
}

TEST(RootForm, ClosingLinesSpeakOfTheLastProblem) {
  for (const int seed : {0, 1, 2}) {
    const Closing fraction = CloseDrill(1, seed);
    const std::string& other_form = fraction.texts.front();
    EXPECT_PRED1(IsSoundWorking,
                 fraction.answer + "=" + other_form.substr(0, other_form.find(' ')));

    const Closing ladder = CloseDrill(4, seed);
    const auto last = ladder.texts.rbegin();
    EXPECT_PRED1(IsSoundWorking,
                 ladder.answer + "=" + ladder.texts.at(1) + last[3] + last[2] + last[1]);
  }
}

TEST(RootForm, EveryTextbookAnswerIsTrue) {
  for (const auto& [item, answers] : {std::pair(2, 4), std::pair(5, 2), std::pair(9, 4)}) {
    EXPECT_THAT(WorkedAnswers(VisitItem(RootFormItem(item)).Whole()),
                AllOf(SizeIs(answers), Each(Truly(IsSoundWorking))));
  }
}

}  // namespace
}  // namespace tutor
