#include "framework/arithmetic/factors.h"

#include <cmath>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime_error.h"

namespace tutor {
namespace {

constexpr int kPrimesTo23 = 2 * 3 * 5 * 7 * 11 * 13 * 17 * 19 * 23;

TEST(PrimeFactorize, MultipliesBackAndLeavesNoSmallPrimeInTheRest) {
  for (int n = 1; n <= 50'000; ++n) {
    const Factorization factors = PrimeFactorize(n);
    double product = factors.rest;
    for (const auto [prime, exponent] : factors.powers) {
      product *= std::pow(prime, exponent);
    }
    ASSERT_EQ(product, n);
    ASSERT_EQ(std::gcd(factors.rest, kPrimesTo23), 1) << n;
  }
}

TEST(PrimeFactorize, ListsTheDividingPrimesUpTo23InOrderAndDropsTheSign) {
  const Factorization factors = PrimeFactorize(-(8 * 25 * 23 * 29));
  EXPECT_EQ(factors.number, 8 * 25 * 23 * 29);
  EXPECT_EQ(factors.powers, (std::vector<PrimePower>{{2, 3}, {5, 2}, {23, 1}}));
  EXPECT_EQ(factors.rest, 29);
}

TEST(PrimeFactorize, RefusesZero) { EXPECT_THROW(PrimeFactorize(0), RuntimeError); }

TEST(ListDivisorPairs, ListsEachPairBothWaysRoundButASquareOnce) {
  struct Case {
    int number;
    std::vector<DivisorPair> pairs;
    int count_unordered;
  };
  const std::vector<Case> cases = {
      {-12, {{1, 12}, {2, 6}, {3, 4}, {4, 3}, {6, 2}, {12, 1}}, 3},
      {16, {{1, 16}, {2, 8}, {4, 4}, {8, 2}, {16, 1}}, 3},
      {1, {{1, 1}}, 1},
      {0, {{1, 0}}, 1},
      {2'147'483'647, {{1, 2'147'483'647}, {2'147'483'647, 1}}, 1},
  };
  for (const auto& [number, pairs, count_unordered] : cases) {
    const DivisorPairs listed = ListDivisorPairs(number);
    EXPECT_EQ(listed.pairs, pairs) << number;
    EXPECT_EQ(listed.count_unordered, count_unordered) << number;
  }
}

TEST(ListDivisorPairs, RefusesMoreThanFortyDivisors) {
  EXPECT_EQ(ListDivisorPairs(1680).pairs.size(), 40);
  EXPECT_THROW(ListDivisorPairs(2520), RuntimeError);
}

}  // namespace
}  // namespace tutor
