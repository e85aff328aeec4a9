#pragma once

#include <string>

#include "framework/arithmetic/ratio.h"
#include "framework/lesson/dice.h"
#include "framework/lesson/prime_pick_list.h"

// The numbers of the drills that ask for a square root.

namespace tutor::quenby {

// A positive number and its square, both in the formula mark-up.
struct RootAndSquare {
  std::string root;
  std::string square;
};

// The root is a whole number from 1 to 15.
RootAndSquare PickIntegerSquare(Dice& dice);
// The root is one of 0.1 to 0.9.
RootAndSquare PickDecimalSquare(Dice& dice);
// The root is a fraction of two of the numbers 1, 2, 3, 5 and 7.
RootAndSquare PickFractionSquare(Dice& dice);

// Two of five numbers: the last is never the numerator, and 1 is never the denominator.
Ratio PickFraction(Dice& dice, const PrimePickList& numbers);

}  // namespace tutor::quenby
