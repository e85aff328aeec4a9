#include "framework/arithmetic/fraction_addition.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime_error.h"

namespace tutor {
namespace {

TEST(AddFractions, WorksOverTheLeastCommonDenominatorAndDoesNotReduce) {
  struct Case {
    Ratio first, second;
    std::string side_by_side, over_one_bar, sum;
  };
  const std::vector<Case> cases = {
      {{1, 4}, {5, 6}, "ﾀ3/12ﾀ+ﾀ10/12ﾀ", "ﾀ3+10/12ﾀ", "ﾀ13/12ﾀ"},
      {{-3, 4}, {5, 6}, "-ﾀ9/12ﾀ+ﾀ10/12ﾀ", "ﾀ-9+10/12ﾀ", "ﾀ1/12ﾀ"},
      {{3, -4}, {1, 4}, "-ﾀ3/4ﾀ+ﾀ1/4ﾀ", "ﾀ-3+1/4ﾀ", "-ﾀ2/4ﾀ"},
      {{-1, -2}, {1, -3}, "ﾀ3/6ﾀ-ﾀ2/6ﾀ", "ﾀ3-2/6ﾀ", "ﾀ1/6ﾀ"},
      {{2, 1}, {3, 1}, "ﾀ2/1ﾀ+ﾀ3/1ﾀ", "ﾀ2+3/1ﾀ", "ﾀ5/1ﾀ"},
      {{2, 1}, {1, 3}, "ﾀ6/3ﾀ+ﾀ1/3ﾀ", "ﾀ6+1/3ﾀ", "ﾀ7/3ﾀ"},
      {{1, 3}, {-1, 3}, "ﾀ1/3ﾀ-ﾀ1/3ﾀ", "ﾀ1-1/3ﾀ", "-ﾀ0/3ﾀ"},
      {{2, 5}, {0, 5}, "ﾀ2/5ﾀ-ﾀ0/5ﾀ", "ﾀ2+0/5ﾀ", "ﾀ2/5ﾀ"},
  };
  for (const Case& expected : cases) {
    const FractionSum working = AddFractions(expected.first, expected.second);
    EXPECT_EQ(working.SideBySideText(), expected.side_by_side);
    EXPECT_EQ(working.OverOneBarText(), expected.over_one_bar);
    EXPECT_EQ(working.sum.Text(), expected.sum);
  }
}

TEST(AddFractions, RefusesAZeroDenominatorAndTermsThatOverflow) {
  EXPECT_THROW(AddFractions({1, 0}, {1, 2}), RuntimeError);
  EXPECT_THROW(AddFractions({1, 1}, {1, 0}), RuntimeError);
  EXPECT_THROW(AddFractions({1, 100'000}, {1, 100'001}), RuntimeError);
  EXPECT_THROW(AddFractions({2'000'000'000, 1}, {1, 2}), RuntimeError);
  EXPECT_THROW(AddFractions({2'000'000'000, 1}, {2'000'000'000, 1}), RuntimeError);
}

}  // namespace
}  // namespace tutor
