#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "quenby/main_menu.h"
#include "tests/support/drill_sampler.h"
#include "tests/support/markup_value.h"
#include "tests/support/printers.h"

namespace tutor {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::IsSupersetOf;
using testing::Le;

// Of the 20 pairs of neighbours from 2 to 22, six hold 4, 9 or 16. The others come in both orders,
// but for 22 and 21.
constexpr std::size_t kRootPairs = 2 * (20 - 6) - 1;

Item CompareRoots(int item) { return {quenby::kProgram, 4, item}; }

std::string Before(const std::string& text, std::string_view end) {
  return text.substr(0, text.find(end));
}

// The answer must be true, and about the very two numbers that were posed.
void ExpectAnswers(const std::string& posed, const std::string& answer) {
  const std::string first = Before(posed, ",");
  const std::string second = posed.substr(first.size() + 1);
  EXPECT_THAT(answer, testing::AnyOf(first + "<" + second, second + "<" + first));
  EXPECT_TRUE(IsTrue(answer));
}

void ExpectNeighbouringNonSquares(const std::string& posed) {
  const std::vector<double> radicands = NumbersIn(posed);
  ASSERT_THAT(radicands, ElementsAre(AllOf(Ge(2), Le(21)), AllOf(Ge(2), Le(22))));
  EXPECT_EQ(std::abs(radicands[0] - radicands[1]), 1);
  EXPECT_THAT(radicands, Each(testing::Not(testing::AnyOf(4, 9, 16))));
}

// `texts` end with the figure's two areas and two sides, small before big, then reason and answer.
void ExpectFigureBearsOutAnswer(const std::vector<std::string>& texts) {
  const auto figure = texts.end() - 6;
  EXPECT_TRUE(IsTrue("(" + figure[2] + ")^2=" + figure[0]));
  EXPECT_TRUE(IsTrue("(" + figure[3] + ")^2=" + figure[1]));
  EXPECT_EQ(figure[4], figure[0] + "<" + figure[1] + " だから");
  EXPECT_EQ(figure[5], figure[2] + "<" + figure[3]);
}

TEST(CompareRoots, OrdersTheRootsOfNeighbours) {
  const auto problems = EveryProblem(CompareRoots(3));
  EXPECT_EQ(problems.size(), kRootPairs);
  for (const Recording& problem : problems) {
    const auto texts = problem.Texts();
    SCOPED_TRACE(testing::PrintToString(texts));
    ASSERT_EQ(texts.size(), 7);
    ExpectNeighbouringNonSquares(texts[0]);
    ExpectFigureBearsOutAnswer(texts);
    ExpectAnswers(texts[0], texts.back());
  }
}

TEST(CompareRoots, OrdersAWholeNumberAndARootNextToIt) {
  const auto problems = EveryProblem(CompareRoots(4), 1);
  EXPECT_EQ(problems.size(), 9 * 2);
  for (const Recording& problem : problems) {
    const auto texts = problem.Texts();
    SCOPED_TRACE(testing::PrintToString(texts));
    ASSERT_EQ(texts.size(), 9);
    const std::vector<double> posed = NumbersIn(texts[1]);
    EXPECT_THAT(posed.at(0), AllOf(Ge(2), Le(10)));
    EXPECT_EQ(std::abs(posed.at(0) * posed.at(0) - posed.at(1)), 1);
    EXPECT_TRUE(IsTrue(Before(texts[1], ",") + "=" + Before(texts[2], ",")));
    ExpectFigureBearsOutAnswer(texts);
    ExpectAnswers(texts[1], texts.back());
  }
}

TEST(CompareRoots, ReversesTheOrderOfNegativeRoots) {
  const auto problems = EveryProblem(CompareRoots(4), 2);
  EXPECT_EQ(problems.size(), kRootPairs);
  for (const Recording& problem : problems) {
    const auto texts = problem.Texts();
    SCOPED_TRACE(testing::PrintToString(texts));
    ASSERT_EQ(texts.size(), 5);
    ExpectNeighbouringNonSquares(texts[1]);
    EXPECT_TRUE(IsTrue(texts[2]));
    EXPECT_THAT(NumbersIn(texts[2]), testing::UnorderedElementsAreArray(NumbersIn(texts[1])));
    ExpectAnswers(texts[1], texts.back());
  }
}

TEST(CompareRoots, MarksBothRootsOfTwoWithArcsUnderTheLine) {
  const Recording page = VisitItem(CompareRoots(1)).Whole();
  EXPECT_THAT(page.formulas, IsSupersetOf<WrittenFormula>({{{462, 200}, kEmphasis, "!2ﾝ"},
                                                           {{232, 200}, kAnswer, "①"},
                                                           {{188, 200}, kAnswer, "-!2ﾝ"}}));
  std::vector<float> lowest_dots;
  for (const Circle& dot : page.All<Circle>()) {
    if (dot.colour == kNote && dot.centre.y > 301.999F) {
      lowest_dots.push_back(std::round(dot.centre.x));
    }
  }
  EXPECT_THAT(lowest_dots, ElementsAre(443, 317, 317));
}

TEST(CompareRoots, WaitsForItsKeysAndLeavesItsPen) {
  struct Case {
    int item;
    int keys;
    int pen;
  };
  for (const Case& expected : std::vector<Case>{
           {1, 2, 2}, {2, 3, 2}, {3, 5 + 2, 4}, {4, 6 + 3, 4}, {5, 1, 3}, {6, 4, 3}}) {
    SCOPED_TRACE(expected.item);
    const Visit visit = VisitItem(CompareRoots(expected.item));
    EXPECT_EQ(std::ranges::count(visit.steps, Prompt::kAnyKey, &Step::prompt), expected.keys);
    const Visit next = VisitItem(CompareRoots(5), {.items_before = {expected.item}});
    EXPECT_EQ(next.steps.front().paintings.front().pen, expected.pen);
  }
}

}  // namespace
}  // namespace tutor
