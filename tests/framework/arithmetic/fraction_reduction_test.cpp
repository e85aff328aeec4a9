#include "framework/arithmetic/fraction_reduction.h"

#include <limits>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime_error.h"
#include "tests/support/markup_value.h"

namespace tutor {
namespace {

using enum Reduction;

TEST(ReduceFraction, KeepsTheValueInLowestTerms) {
  for (int numerator = -60; numerator <= 60; ++numerator) {
    for (int denominator = -60; denominator <= 60; ++denominator) {
      if (denominator == 0) {
        continue;
      }
      const ReducedFraction reduced = ReduceFraction(numerator, denominator);
      SCOPED_TRACE(reduced.GivenText());
      const auto [above, below] = reduced.result;
      ASSERT_EQ(above * denominator, numerator * below);
      ASSERT_GT(below, 0);
      ASSERT_EQ(std::gcd(above, below), 1);
      ASSERT_TRUE(IsTrue(reduced.GivenText() + "=" + reduced.Text()));
    }
  }
}

TEST(ReduceFraction, WritesTheResultWithItsSignInFront) {
  struct Case {
    Ratio given;
    Reduction status;
    std::string equation, term_equation, plain, plain_term;
  };
  const std::vector<Case> cases = {
      {{6, 8}, kRewritten, "ﾀ6/8ﾀ=ﾀ3/4ﾀ", "+ﾀ6/8ﾀ=+ﾀ3/4ﾀ", "3/4", "+3/4"},
      {{-3, 4}, kRewritten, "ﾀ-3/4ﾀ=-ﾀ3/4ﾀ", "ﾀ-3/4ﾀ=-ﾀ3/4ﾀ", "-3/4", "-3/4"},
      {{3, -4}, kRewritten, "ﾀ3/-4ﾀ=-ﾀ3/4ﾀ", "ﾀ3/-4ﾀ=-ﾀ3/4ﾀ", "-3/4", "-3/4"},
      {{-3, -4}, kRewritten, "ﾀ-3/-4ﾀ=ﾀ3/4ﾀ", "+ﾀ-3/-4ﾀ=+ﾀ3/4ﾀ", "3/4", "+3/4"},
      {{2, 3}, kUnchanged, "ﾀ2/3ﾀ", "+ﾀ2/3ﾀ", "2/3", "+2/3"},
      {{-6, 3}, kWholeNumber, "ﾀ-6/3ﾀ=-2", "ﾀ-6/3ﾀ=-2", "-2", "-2"},
      {{5, 1}, kWholeNumber, "ﾀ5/1ﾀ=5", "+ﾀ5/1ﾀ=+5", "5", "+5"},
      {{0, -7}, kWholeNumber, "ﾀ0/-7ﾀ=0", "+ﾀ0/-7ﾀ=+0", "0", "+0"},
      {{4, 0}, kZeroDenominator, "", "", "", ""},
  };
  for (const Case& expected : cases) {
    const auto reduced = ReduceFraction(expected.given.numerator, expected.given.denominator);
    SCOPED_TRACE(reduced.GivenText());
    EXPECT_EQ(reduced.status, expected.status);
    EXPECT_EQ(reduced.EquationText(), expected.equation);
    EXPECT_EQ(reduced.TermEquationText(), expected.term_equation);
    EXPECT_EQ(reduced.PlainText(), expected.plain);
    EXPECT_EQ(reduced.PlainTermText(), expected.plain_term);
  }
}

TEST(ReduceFraction, NeverOverflowsUnnoticed) {
  EXPECT_EQ(ReduceFraction(-2'000'000'000, 1'999'999'998).result,
            (Ratio{-1'000'000'000, 999'999'999}));
  EXPECT_THROW(ReduceFraction(std::numeric_limits<int>::min(), -1), RuntimeError);
  EXPECT_THROW(Gcd(std::numeric_limits<int>::min(), 0), RuntimeError);
}

}  // namespace
}  // namespace tutor
