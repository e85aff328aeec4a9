#include "framework/arithmetic/factors.h"

#include <array>
#include <utility>

#include "framework/arithmetic/whole_number.h"
#include "platform/runtime_error.h"

namespace tutor {
namespace {

constexpr std::array kTrialPrimes{2, 3, 5, 7, 11, 13, 17, 19, 23};
constexpr std::size_t kMostDivisors = 40;

}  // namespace

Factorization PrimeFactorize(int number) {
  if (number == 0) {
    throw RuntimeError(Fault::kBadArgument);
  }
  const int magnitude = Magnitude(number);
  Factorization factors{.number = magnitude, .rest = magnitude};
  for (const int prime : kTrialPrimes) {
    int exponent = 0;
    while (factors.rest % prime == 0) {
      factors.rest /= prime;
      ++exponent;
    }
    if (exponent > 0) {
      factors.powers.push_back({prime, exponent});
    }
  }
  return factors;
}

DivisorPairs ListDivisorPairs(int number) {
  const int product = Magnitude(number);
  // Up to the square root; the pairs beyond it are the mirror images of these.
  std::vector<DivisorPair> pairs{{1, product}};
  for (int divisor = 2; divisor <= product / divisor; ++divisor) {
    if (product % divisor == 0) {
      pairs.push_back({divisor, product / divisor});
    }
  }
  const int count_unordered = static_cast<int>(pairs.size());
  for (int i = count_unordered - 1; i >= 0; --i) {
    if (const auto [divisor, partner] = pairs[i]; divisor < partner) {
      pairs.push_back({partner, divisor});
    }
  }
  if (pairs.size() > kMostDivisors) {
    throw RuntimeError(Fault::kBadIndex);
  }
  return {std::move(pairs), count_unordered};
}

}  // namespace tutor
