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
using testing::Ge;
using testing::Le;
using testing::SizeIs;
using testing::Truly;

Item ExpandItem(int item) { return {vorkel::kProgram, 6, item}; }

auto Within(double lowest, double highest) { return AllOf(Ge(lowest), Le(highest)); }

// What a text poses, without the label before it.
std::string Unlabelled(const std::string& text) { return text.substr(text.rfind(' ') + 1); }

// The problem in the first text, joined with the later lines that begin with "=".
std::string Working(const std::vector<std::string>& texts) {
  std::string chain = Unlabelled(texts.front());
  for (const std::string& text : texts) {
    chain += text.starts_with('=') ? text : "";
  }
  return chain;
}

// The numbers that each problem of a drill poses, once its working has been checked.
std::vector<std::vector<double>> CheckEveryProblem(int item, int drill) {
  std::vector<std::vector<double>> posed;
  for (const Recording& problem : EveryProblem(ExpandItem(item), drill)) {
    const std::vector<std::string> texts = problem.Texts();
    EXPECT_PRED1(IsSound, Working(texts));
    EXPECT_EQ(texts.back().find_first_of("(*"), std::string::npos) << texts.back();
    posed.push_back(NumbersIn(texts.front()));
  }
  return posed;
}

const auto kRadicand = AnyOf(2, 3, 5);

TEST(ExpandRoots, MultipliesARootIntoABracket) {
  const auto sum = ElementsAre(kRadicand, kRadicand, Within(2, 5));
  EXPECT_THAT(CheckEveryProblem(2, 1), AllOf(SizeIs(3 * 4), Each(sum)));
  const auto multiple = ElementsAre(kRadicand, Within(2 * 2 * 2, 5 * 5 * 5), Within(2, 5));
  EXPECT_THAT(CheckEveryProblem(2, 2), AllOf(SizeIs(3 * 4 * 4), Each(multiple)));
  const auto product = ElementsAre(kRadicand, AnyOf(6, 10, 15), Within(2, 5));
  EXPECT_THAT(CheckEveryProblem(2, 3), AllOf(SizeIs(3 * 4 * 2), Each(product)));
}

TEST(ExpandRoots, MultipliesTwoBracketsWhoseTermsDoNotCancel) {
  constexpr int kCancelling = 3 + 21;  // The roots cancel in 3 problems, the numbers in 21.
  const auto small = Within(2, 5);
  EXPECT_THAT(CheckEveryProblem(4, 1),
              AllOf(SizeIs(4 * 3 * 4 * 4 - kCancelling),
                    Each(ElementsAre(small, kRadicand, small, kRadicand, small))));
}

TEST(ExpandRoots, AppliesTheMultiplicationFormulas) {
  const auto small = Within(1, 5);
  const auto two_brackets = ElementsAre(kRadicand, small, kRadicand, small);
  EXPECT_THAT(CheckEveryProblem(7, 1), AllOf(SizeIs(3 * 5), Each(two_brackets)));
  EXPECT_THAT(CheckEveryProblem(7, 2), AllOf(SizeIs(3 * 5), Each(ElementsAre(kRadicand, small))));
  // b is neither a nor -a, and for each radicand p four pairs have the product -p.
  EXPECT_THAT(CheckEveryProblem(7, 3), AllOf(SizeIs(3 * (10 * 8 - 4)), Each(two_brackets)));
}

TEST(ExpandRoots, ReviewsFourTrueFormulasAndNoneTwiceInARow) {
  std::vector<std::string> formulas;
  WorkDrill(ExpandItem(6), 1, [&formulas](const Problem& problem) {
    formulas.push_back(problem.Texts().front() + problem.Texts().back());
    return formulas.size() < 50;
  });
  EXPECT_EQ(std::ranges::adjacent_find(formulas), formulas.end());
  EXPECT_THAT(std::set(formulas.begin(), formulas.end()), AllOf(SizeIs(4), Each(Truly(IsSound))));
}

TEST(ExpandRoots, ARadicandIsNotRepeatedFromOneItemToTheNext) {
  for (int seed = 0; seed < 20; ++seed) {
    const Visit visit = VisitItem(ExpandItem(2), {.seed = seed, .items_before = {4}});
    const auto solved = std::ranges::find(visit.earlier, Prompt::kNextStep, &Step::prompt);
    EXPECT_NE(NumbersIn(solved->Texts().back()).back(),
              NumbersIn(visit.steps.front().Texts().back()).front());
  }
}

TEST(ExpandRoots, TheFixedPagesAreTrue) {
  const std::vector<std::string> review = VisitItem(ExpandItem(1)).Whole().Texts();
  EXPECT_PRED1(IsSound, Working({review.begin() + 2, review.begin() + 5}));
  EXPECT_PRED1(IsSound, Working({review.begin() + 5, review.end()}));
  EXPECT_THAT(WorkedAnswers(VisitItem(ExpandItem(3)).Whole()),
              AllOf(SizeIs(3), Each(Truly(IsSound))));
}

TEST(ExpandRoots, AnswersThatAreNotIncludedSaySoAtOnce) {
  for (const Item& item : {ExpandItem(5), ExpandItem(8), Item{vorkel::kProgram, 7, 1}}) {
    const Visit visit = VisitItem(item);
    EXPECT_THAT(visit.steps, SizeIs(1));
    EXPECT_EQ(visit.Whole().Texts().back(), "この解答は収録されていません。");
  }
}

}  // namespace
}  // namespace tutor
