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

using testing::AnyOf;
using testing::Each;
using Numbers = std::set<double>;

constexpr Item LessonItem(int item) { return {vorkel::kProgram, 1, item}; }

// A drill's calculation with its answer; its heading comes before them.
std::string Equation(const Recording& problem) { return problem.Rows().at(1); }

TEST(RootProducts, EveryProblemIsTrueAndInRange) {
  const Numbers non_squares{2, 3, 5, 6, 7, 8, 10, 11};
  struct Drill {
    int item;
    int drill;
    int problems;
    Numbers second;   // What the second number written may be.
    Numbers answers;  // The least and the greatest number in the answer box.
  };
  const std::vector<Drill> drills{
      {1, 1, 17, {2, 3, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21}, {2, 21}},
      {1, 2, 8 * 8, non_squares, {4, 121}},
      {1, 3, (6 + 4) * 8, non_squares, {1, 36}},  // 9, 16, 25 and 36 join 1 to 6.
      {1, 4, 8 * 7 - 2, non_squares, {6, 110}},   // Neither √2×√8 nor √8×√2.
      {1, 5, 8 * 7 - 2, non_squares, {2, 11}},
      {7, 1, 3 * 4, {2, 3, 5, 6}, {8, 96}},
  };
  for (const Drill& drill : drills) {
    SCOPED_TRACE(testing::Message() << "item " << drill.item << ", drill " << drill.drill);
    const std::vector<Recording> problems = EveryProblem(LessonItem(drill.item), drill.drill, 30);
    ASSERT_EQ(problems.size(), drill.problems);
    Numbers second;
    Numbers answers;
    for (const Recording& problem : problems) {
      const std::string equation = Equation(problem);
      EXPECT_TRUE(IsSound(equation)) << equation;
      second.insert(NumbersIn(equation).at(1));
      answers.insert(NumbersIn(equation).back());
    }
    EXPECT_EQ(second, drill.second);
    EXPECT_EQ((Numbers{*answers.begin(), *answers.rbegin()}), drill.answers);
  }
}

// The answers of a drill's problems whose count is a multiple of `period`.
std::vector<double> AnswersOfEvery(int period, int drill) {
  std::vector<double> answers;
  int count = 1;  // WorkDrill skips the first problem.
  WorkDrill(LessonItem(1), drill, [&](const Problem& problem) {
    if (++count % period == 0) {
      answers.push_back(ValueOf(problem.Texts().back()));
    }
    return answers.size() < 20;
  });
  return answers;
}

TEST(RootProducts, SquaresComeAtARegularBeat) {
  EXPECT_THAT(AnswersOfEvery(4, 2), Each(AnyOf(4, 9, 25, 36, 49, 64, 100, 121)));
  EXPECT_THAT(AnswersOfEvery(6, 3), Each(AnyOf(1, 4, 9, 16, 25, 36)));
}

TEST(RootProducts, EachReasonIsAboutTheLastProblemOfItsDrill) {
  for (const int seed : {0, 1, 2}) {
    std::string answer;
    int reasons = 0;
    std::string reason;
    for (const WrittenFormula& formula :
         VisitItem(LessonItem(1), {.seed = seed, .problems = 6}).Whole().formulas) {
      if (formula.colour == kAnswer) {
        answer = formula.markup;
        reason.clear();
      } else if (formula.colour == kEmphasis) {
        reason += formula.markup;
      }
      if (formula.markup.ends_with("だから")) {
        ++reasons;
        EXPECT_TRUE(IsTrue(answer + "=" + reason.substr(0, reason.find(' ')))) << reason;
      }
    }
    EXPECT_EQ(reasons, 3);
  }
}

TEST(RootProducts, TheTextbookAnswersAreTrueAndComeAfterOneKey) {
  for (const auto& [item, count] : {std::pair(6, 6), std::pair(8, 3)}) {
    const Visit visit = VisitItem(LessonItem(item));
    ASSERT_EQ(visit.steps.size(), 2);
    const std::vector<std::string> workings = WorkedAnswers(visit.steps.back());
    EXPECT_EQ(workings.size(), count);
    for (const std::string& working : workings) {
      EXPECT_TRUE(IsTrue(working)) << working;
    }
  }
}

}  // namespace
}  // namespace tutor
