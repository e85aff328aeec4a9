#include "framework/arithmetic/fraction_addition.h"

#include <cstdint>

#include "framework/arithmetic/fraction_reduction.h"
#include "framework/arithmetic/markup.h"
#include "framework/arithmetic/whole_number.h"
#include "platform/runtime_error.h"

namespace tutor {
namespace {

// `denominator` is a multiple of the fraction's own.
Ratio Expand(Ratio fraction, int denominator) {
  const std::int64_t factor = denominator / fraction.denominator;
  return {CheckedInt(fraction.numerator * factor), denominator};
}

}  // namespace

std::string FractionSum::SideBySideText() const {
  return first_expanded.Text() + second_expanded.TermText();
}

std::string FractionSum::OverOneBarText() const {
  return Fraction(Markup(first_expanded.numerator, SignedNumberText(second_expanded.numerator)),
                  sum.denominator);
}

FractionSum AddFractions(Ratio first, Ratio second) {
  if (first.denominator == 0 || second.denominator == 0) {
    throw RuntimeError(Fault::kZeroDivisor);
  }
  first = first.WithPositiveDenominator();
  second = second.WithPositiveDenominator();
  const int common = CheckedInt(Gcd(first.denominator, second.denominator).least_multiple);
  const Ratio left = Expand(first, common);
  const Ratio right = Expand(second, common);
  return {.first = first,
          .second = second,
          .first_expanded = left,
          .second_expanded = right,
          .sum = {CheckedInt(std::int64_t{left.numerator} + right.numerator), common}};
}

}  // namespace tutor
