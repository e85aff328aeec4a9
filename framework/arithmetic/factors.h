#pragma once

#include <vector>

namespace tutor {

struct PrimePower {
  int prime = 2;
  int exponent = 1;

  friend bool operator==(PrimePower, PrimePower) = default;
};

// `number` is the product of all the `powers` and the `rest`.
struct Factorization {
  int number = 1;
  std::vector<PrimePower> powers;  // By growing prime.
  int rest = 1;                    // 1, or made of primes above 23.

  friend bool operator==(const Factorization&, const Factorization&) = default;
};

// Divides the primes from 2 to 23 out of the number, whose sign is dropped. 0 raises a
// RuntimeError.
Factorization PrimeFactorize(int number);

struct DivisorPair {
  int divisor = 1;
  int partner = 1;

  friend bool operator==(DivisorPair, DivisorPair) = default;
};

struct DivisorPairs {
  std::vector<DivisorPair> pairs;  // By growing divisor, so both (2, 6) and (6, 2).
  int count_unordered = 0;         // With (2, 6) and (6, 2) counted as one.
};

// Every way of writing the number, whose sign is dropped, as a product of two; for 0 that is 1 × 0
// alone. More than 40 divisors raise a RuntimeError.
DivisorPairs ListDivisorPairs(int number);

}  // namespace tutor
