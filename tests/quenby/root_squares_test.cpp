#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "quenby/main_menu.h"
#include "tests/support/drill_sampler.h"
#include "tests/support/markup_value.h"

namespace tutor {
namespace {

using Numbers = std::vector<double>;

Item Practice(int number) { return {quenby::kProgram, 3, number}; }

// Every problem of the drill is a true equation of the given form, and the answers are `values`.
void ExpectDrill(const Item& item, int drill, const std::string& form, const Numbers& values) {
  Numbers answers;
  for (const Recording& problem : EveryProblem(item, drill)) {
    const std::vector<std::string> texts = problem.Texts();
    const std::string equation = problem.Rows().at(0).substr(texts.front().size());
    EXPECT_THAT(equation, testing::MatchesRegex(form));
    EXPECT_TRUE(IsSound(equation)) << equation;
    answers.push_back(ValueOf(texts.back()));
  }
  EXPECT_THAT(answers, testing::UnorderedPointwise(testing::DoubleEq(), values)) << form;
}

Numbers OneTo(int last) {
  Numbers numbers;
  for (int number = 1; number <= last; ++number) {
    numbers.push_back(number);
  }
  return numbers;
}

Numbers WithEitherSign(const Numbers& positive) {
  Numbers numbers = positive;
  for (const double number : positive) {
    numbers.push_back(-number);
  }
  return numbers;
}

Numbers NonSquaresTo96() {
  Numbers numbers = OneTo(96);
  std::erase_if(numbers, [](double number) { return std::fmod(std::sqrt(number), 1) == 0; });
  return numbers;
}

TEST(RootSquares, TakesSignedRootsOfIntegersDecimalsAndFractions) {
  ExpectDrill(Practice(1), 1, "-?![0-9]+ﾝ=-?[0-9]+", WithEitherSign(OneTo(15)));
  ExpectDrill(Practice(1), 2, R"(-?!0\.[0-9]{2}ﾝ=-?0\.[1-9])",
              WithEitherSign({.1, .2, .3, .4, .5, .6, .7, .8, .9}));
  ExpectDrill(Practice(1), 3, "-?#ﾀ[0-9/]+ﾀﾝ=-?ﾀ[0-9]/[0-9]ﾀ",
              WithEitherSign({1. / 2, 1. / 3, 1. / 5, 1. / 7, 2. / 3, 2. / 5, 2. / 7, 3. / 2,
                              3. / 5, 3. / 7, 5. / 2, 5. / 3, 5. / 7}));
}

TEST(RootSquares, WorksOutTheSquareBeforeItsRoot) {
  ExpectDrill(Practice(2), 1, R"(![0-9]+\^2ﾝ=![0-9]+ﾝ=[0-9]+)", OneTo(15));
  ExpectDrill(Practice(2), 2, R"(!\(-[0-9]\)\^2ﾝ=![0-9]+ﾝ=[0-9])", OneTo(9));
}

TEST(RootSquares, SquaresRootsOfEitherSign) {
  ExpectDrill(Practice(3), 2, R"(\(![0-9]+ﾝ\)\\2=[0-9]+)", NonSquaresTo96());
  ExpectDrill(Practice(3), 3, R"(\(-![0-9]+ﾝ\)\\2=[0-9]+)", NonSquaresTo96());
}

TEST(RootSquares, FillsTheReviewBlankWithTheSquareOfTheRoots) {
  Numbers answers;
  for (const Recording& problem : EveryProblem(Practice(3))) {
    const std::vector<std::string> texts = problem.Texts();
    EXPECT_TRUE(IsTrue("(" + texts.at(1) + ")^2=" + texts.back())) << texts.at(1);
    answers.push_back(ValueOf(texts.back()));
  }
  EXPECT_THAT(answers, testing::UnorderedElementsAreArray(NonSquaresTo96()));
}

TEST(RootSquares, HoldsBackEachPartOfTheWorkingAndTheRuleUntilAKey) {
  std::vector<Colour> last_written;
  for (const Step& step : VisitItem(Practice(2)).steps) {
    last_written.push_back(step.formulas.empty() ? kPaper : step.formulas.back().colour);
  }
  EXPECT_THAT(last_written, testing::ElementsAre(kBody, kEmphasis, kAnswer, kBody, kEmphasis,
                                                 kAnswer, kPaper, kAnswer));
}

}  // namespace
}  // namespace tutor
