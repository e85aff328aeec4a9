#include "framework/arithmetic/square_root.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime_error.h"

namespace tutor {
namespace {

TEST(SimplifyRoot, TakesOutTheLargestSquare) {
  // Every number below 201², built up as a² × b. The largest a is written last.
  std::vector<SimplifiedRoot> expected(201UL * 201);
  const int end = static_cast<int>(expected.size());
  for (int a = 1; a * a < end; ++a) {
    for (int b = 1; a * a * b < end; ++b) {
      const int n = a * a * b;
      expected[n] = {a, b};
    }
  }
  for (int n = 1; n < end; ++n) {
    ASSERT_EQ(SimplifyRoot(n), expected[n]) << n;
    ASSERT_EQ(IsPerfectSquare(n), expected[n].radicand == 1) << n;
  }
}

TEST(SimplifyRoot, LeavesTheSquareOfAPrimeAbove200) {
  EXPECT_EQ(SimplifyRoot(4 * 211 * 211), (SimplifiedRoot{2, 211 * 211}));
}

TEST(SimplifyRoot, WritesNeitherACoefficientNorARadicandOfOne) {
  struct Case {
    int radicand;
    std::string left_side, text;
  };
  const std::vector<Case> cases = {
      {1, "", "1ﾝ"}, {4, "!4ﾝ=", "2ﾝ"}, {7, "", "!7ﾝ"}, {200, "!200ﾝ=", "10!2ﾝ"}};
  for (const auto& [radicand, left_side, text] : cases) {
    EXPECT_EQ(SimplifyRoot(radicand).LeftSideText(), left_side);
    EXPECT_EQ(SimplifyRoot(radicand).Text(), text);
  }
}

TEST(SimplifyRoot, RefusesARadicandBelowOne) {
  EXPECT_THROW(SimplifyRoot(0), RuntimeError);
  EXPECT_THROW(SimplifyRoot(-4), RuntimeError);
}

}  // namespace
}  // namespace tutor
