#include "quenby/common/square_picks.h"

#include "framework/arithmetic/fraction_reduction.h"
#include "framework/arithmetic/markup.h"

namespace tutor::quenby {

RootAndSquare PickIntegerSquare(Dice& dice) {
  const int root = dice.Between(1, 15);
  return {.root = Markup(root), .square = Markup(root * root)};
}

RootAndSquare PickDecimalSquare(Dice& dice) {
  const float root = dice.Between(1, 9) / 10.0F;
  return {.root = DecimalText(root), .square = DecimalText(root * root)};
}

RootAndSquare PickFractionSquare(Dice& dice) {
  const auto [p, q] = PickFraction(dice, {1, 2, 3, 5, 7});
  return {.root = ReduceFraction(p, q).Text(), .square = ReduceFraction(p * p, q * q).Text()};
}

Ratio PickFraction(Dice& dice, const PrimePickList& numbers) {
  for (;;) {
    PrimePickList left = numbers;
    const Ratio terms{.numerator = left.Pick(dice, 4), .denominator = left.Pick(dice, 4)};
    if (terms.denominator != 1) {
      return terms;
    }
  }
}

}  // namespace tutor::quenby
