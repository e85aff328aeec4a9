#include "vorkel/common/sum.h"

#include <gtest/gtest.h>

namespace tutor::vorkel {
namespace {

TEST(Sum, OneVanishesOnlyBeforeAFactor) {
  EXPECT_EQ(Sum({{1, "x"}, {-1, "y"}, {1, "z"}, {-11, "x"}}), "x-y+z-11x");
  EXPECT_EQ(Sum({{-1, "x"}, {1}, {-1}}), "-x+1-1");
}

TEST(Sum, ZeroIsWrittenOnlyWhenNothingElseIsLeft) {
  EXPECT_EQ(Sum({{0, "x"}, {1}}), "1");
  EXPECT_EQ(Sum({{5, "x"}, {0}}), "5x");
  EXPECT_EQ(Sum({{0, "x"}, {0, "y"}}), "0");
}

}  // namespace
}  // namespace tutor::vorkel
