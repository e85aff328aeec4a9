#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "quenby/main_menu.h"
#include "tests/support/drill_sampler.h"
#include "tests/support/markup_value.h"

namespace tutor {
namespace {

using testing::DoubleEq;
using testing::UnorderedPointwise;

Item ItemNumber(int item) { return {quenby::kProgram, 2, item}; }

// `answer` names the positive root of `number`, then "と" and the negative one.
void ExpectBothRoots(const std::string& number, const std::string& answer) {
  constexpr std::string_view kAnd = "と";
  const std::size_t middle = answer.find(kAnd);
  ASSERT_NE(middle, std::string::npos) << answer;
  EXPECT_TRUE(IsTrue(answer.substr(0, middle) + "=!" + number + "ﾝ")) << answer;
  EXPECT_TRUE(IsTrue(answer.substr(middle + kAnd.size()) + "=-!" + number + "ﾝ")) << answer;
  EXPECT_TRUE(ReadsWell(number) && ReadsWell(answer)) << answer;
}

// Whether a fraction with a denominator of up to 11 is the root of `number`.
bool HasRationalRoot(double number) {
  for (int denominator = 1; denominator <= 11; ++denominator) {
    if (std::abs(std::remainder(std::sqrt(number) * denominator, 1)) < 1e-9) {
      return true;
    }
  }
  return false;
}

// Checks every answer of a drill, and returns the numbers that it asks about.
std::vector<double> NumbersAsked(int item, int drill) {
  std::vector<double> numbers;
  for (const Recording& problem : EveryProblem(ItemNumber(item), drill)) {
    const std::vector<std::string> texts = problem.Texts();
    const std::string& answer = texts.at(2);
    ExpectBothRoots(texts.at(1), answer);
    numbers.push_back(ValueOf(texts.at(1)));
    EXPECT_EQ(answer.find_first_of("!#") == std::string::npos, HasRationalRoot(numbers.back()))
        << "the root sign is for the roots that need it: " << answer;
  }
  return numbers;
}

auto AreExactly(const std::vector<double>& numbers) {
  return UnorderedPointwise(DoubleEq(), numbers);
}

TEST(MeaningOfRoots, DrillsTheRootsOfSquares) {
  EXPECT_THAT(NumbersAsked(1, 1),
              AreExactly({1, 4, 9, 16, 25, 36, 49, 64, 81, 100, 121, 144, 169, 196, 225}));
  EXPECT_THAT(NumbersAsked(1, 2), AreExactly({.01, .04, .09, .16, .25, .36, .49, .64, .81}));
  EXPECT_THAT(NumbersAsked(1, 3),
              AreExactly({1. / 4, 1. / 9, 1. / 25, 1. / 49, 4. / 9, 4. / 25, 4. / 49, 9. / 4,
                          9. / 25, 9. / 49, 25. / 4, 25. / 9, 25. / 49}));
}

TEST(MeaningOfRoots, DrillsTheRootsThatNeedTheSign) {
  EXPECT_THAT(NumbersAsked(3, 1),
              AreExactly({2, 3, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 22, 23}));
  EXPECT_THAT(NumbersAsked(3, 2), AreExactly({.1, .2, .3, .4, .5, .6, .7, .8, .9, .11, .12, .13,
                                              .14, .15, .17, .18, .19, .21, .22}));
  EXPECT_THAT(NumbersAsked(3, 3),
              AreExactly({2. / 3, 2. / 5, 2. / 7, 2. / 11, 3. / 2, 3. / 5, 3. / 7, 3. / 11, 5. / 2,
                          5. / 3, 5. / 7, 5. / 11, 7. / 2, 7. / 3, 7. / 5, 7. / 11}));
}

TEST(MeaningOfRoots, DrillsBothKindsMixed) {
  EXPECT_THAT(NumbersAsked(4, 1),
              AreExactly({1,  2,  3,  4,  5,  6,  7,  8,  9,  10,  11,  12,  13,  14,  15,
                          16, 17, 18, 19, 25, 36, 49, 64, 81, 100, 121, 144, 169, 196, 225}));
}

TEST(MeaningOfRoots, AnswersQuestion1Truly) {
  const std::vector<std::string> texts = VisitItem(ItemNumber(2)).Whole().Texts();
  ASSERT_EQ(texts.size(), 1 + 8 * 3);
  for (std::size_t label = 1; label < texts.size(); label += 3) {
    ExpectBothRoots(texts[label + 1], texts[label + 2]);
  }
}

TEST(MeaningOfRoots, AnswersQuestion5UnderEachNumber) {
  const std::vector<WrittenFormula> page = VisitItem(ItemNumber(7)).Whole().formulas;
  ASSERT_EQ(page.size(), 1 + 4 * 2);
  for (std::size_t column = 1; column <= 4; ++column) {
    const WrittenFormula& question = page[column];
    const WrittenFormula& answer = page[column + 4];
    const std::string number = question.markup.substr(question.markup.find(' '));
    EXPECT_TRUE(IsTrue(answer.markup + "=@!" + number + "ﾝ")) << answer.markup;
    EXPECT_EQ(answer.at.x, question.at.x);
  }
}

TEST(MeaningOfRoots, PutsEachValueOfExample3BehindItsOwnRoot) {
  std::map<std::pair<float, float>, std::string> by_line_then_x;
  for (const WrittenFormula& formula : VisitItem(ItemNumber(5)).Whole().formulas) {
    by_line_then_x[{formula.at.y, formula.at.x}] = formula.markup;
  }
  int equations = 0;
  std::string left;
  for (const auto& [place, markup] : by_line_then_x) {
    if (left.ends_with('=')) {
      EXPECT_TRUE(IsTrue(left + markup)) << left << markup;
      ++equations;
    }
    left = markup.substr(markup.starts_with(',') ? 1 : 0);
  }
  EXPECT_EQ(equations, 10);
}

// A lost wait gives an answer away before the pupil has thought about it.
TEST(MeaningOfRoots, RevealsEachPageStepByStep) {
  const std::map<int, int> key_waits{{1, 13}, {2, 16}, {3, 16}, {4, 24}, {5, 21}, {6, 14}, {7, 4}};
  for (const auto& [item, waits] : key_waits) {
    EXPECT_EQ(std::ranges::count(VisitItem(ItemNumber(item)).steps, Prompt::kAnyKey, &Step::prompt),
              waits)
        << "item " << item;
  }
}

}  // namespace
}  // namespace tutor
