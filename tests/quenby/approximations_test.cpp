#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "quenby/main_menu.h"
#include "tests/support/drill_sampler.h"
#include "tests/support/markup_value.h"
#include "tests/support/printers.h"

namespace tutor {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr Item kRangeDrill{quenby::kProgram, 8, 2};
constexpr Item kQuestion1{quenby::kProgram, 8, 3};

// The approximate value in a problem's first line, after the task's own number.
double ValueAsked(const Recording& problem) { return NumbersIn(problem.Rows().front()).at(1); }

// The numbers in the lines of a page from `first` on.
std::vector<double> NumbersFromRow(const Recording& page, std::size_t first) {
  const std::vector<std::string> rows = page.Rows();
  return NumbersIn(std::accumulate(rows.begin() + first, rows.end(), std::string()));
}

TEST(Approximations, EveryRangeHoldsExactlyTheNumbersThatRoundToItsValue) {
  std::set<double> values;
  for (const Recording& problem : EveryProblem(kRangeDrill)) {
    const double value = ValueAsked(problem);
    values.insert(value);
    EXPECT_THAT(NumbersFromRow(problem, 1),
                ElementsAre(value - 1, value - 0.5, value, value + 0.5, value - 0.5, value + 0.5));
    const std::string range = problem.Texts().back();
    EXPECT_TRUE(IsTrue(range, {{U'x', value - 0.5}})) << range;
    EXPECT_FALSE(IsTrue(range, {{U'x', value + 0.5}})) << range;
  }
  ASSERT_EQ(values.size(), 30);
  EXPECT_EQ(*values.begin(), 2);
  EXPECT_EQ(*values.rbegin(), 31);
}

TEST(Approximations, TheNumberLineIsLabelledInHalvesWithOneDecimalPlace) {
  const Step posed = VisitItem(kRangeDrill).steps.front();
  const int value = static_cast<int>(ValueAsked(posed));
  const auto whole = [value](int offset) { return std::to_string(value + offset); };
  EXPECT_THAT(posed.Characters(),
              testing::HasSubstr(whole(-1) + ".0" + whole(-1) + ".5" + whole(0) + ".0" + whole(0) +
                                 ".5" + whole(1) + ".0"));
}

TEST(Approximations, OnlyTheLowerBoundIsAClosedPoint) {
  for (const auto& [item, lower] :
       {std::pair(kRangeDrill, Point{600, 180}), std::pair(kQuestion1, Point{680, 80})}) {
    EXPECT_THAT(
        VisitItem(item).Whole().All<Circle>(),
        IsSupersetOf({Circle{.centre = lower, .radius = 10, .colour = kGreen, .fill = kGreen},
                      Circle{.centre = lower + Point{200, 0}, .radius = 10, .colour = kGreen}}));
  }
}

TEST(Approximations, NoValueComesTwiceInARowEvenAfterLeavingTheLesson) {
  std::vector<double> values;
  bool drilled = false;
  Attend(quenby::kProgram, 0, [&](const Step& step) -> std::optional<std::string> {
    if (step.prompt == Prompt::kMainMenu) {
      drilled = false;
      return values.size() < 200 ? std::optional("8\n") : std::nullopt;
    }
    if (step.prompt == Prompt::kSubMenu) {
      return drilled ? "6\n" : "2\n";
    }
    if (!std::exchange(drilled, true)) {
      values.push_back(ValueAsked(step));
    }
    return step.prompt == Prompt::kNextStep ? "1\n" : " ";
  });
  EXPECT_EQ(std::ranges::adjacent_find(values), values.end());
}

}  // namespace
}  // namespace tutor
