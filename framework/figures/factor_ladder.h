#pragma once

#include "framework/arithmetic/factors.h"
#include "framework/text/screen.h"

namespace tutor {

struct FactorLadder {
  Factorization factors;      // As PrimeFactorize gives them; any others raise a RuntimeError.
  Point at;                   // The top-left corner.
  bool step_by_step = false;  // Waits for a key after each rule and after each quotient.
};

// Writes out the repeated division by prime factors, as pupils do by hand, with the current pen.
// The last prime is not divided out but stays at the bottom, so a prime draws nothing. Returns the
// y of the bottom number. A divisor of two digits reaches out to the left.
//
//   DrawFactorLadder(screen, {.factors = PrimeFactorize(72), .at = {880, 100}});
float DrawFactorLadder(Screen& screen, const FactorLadder& ladder);

}  // namespace tutor
