#include "framework/arithmetic/fraction_reduction.h"

#include <numeric>

#include "framework/arithmetic/markup.h"
#include "framework/arithmetic/term_signs.h"
#include "framework/arithmetic/whole_number.h"

namespace tutor {

CommonMeasures Gcd(int a, int b) {
  a = Magnitude(a);
  b = Magnitude(b);
  return {.greatest_divisor = std::gcd(a, b), .least_multiple = std::lcm<std::int64_t>(a, b)};
}

std::string ReducedFraction::Text() const { return StripLeadingPlus(TermText()); }

std::string ReducedFraction::GivenText() const {
  return Fraction(given.numerator, given.denominator);
}

std::string ReducedFraction::EquationText() const {
  if (status == Reduction::kZeroDenominator || status == Reduction::kUnchanged) {
    return Text();
  }
  return Markup(GivenText(), "=", Text());
}

std::string ReducedFraction::PlainText() const { return StripMarkup(Text()); }

std::string ReducedFraction::TermText() const {
  if (status == Reduction::kZeroDenominator) {
    return "";
  }
  return status == Reduction::kWholeNumber ? SignedNumberText(result.numerator) : result.TermText();
}

std::string ReducedFraction::TermEquationText() const {
  if (status == Reduction::kZeroDenominator || status == Reduction::kUnchanged) {
    return TermText();
  }
  return Markup(result.numerator < 0 ? "" : "+", GivenText(), "=", TermText());
}

std::string ReducedFraction::PlainTermText() const { return StripMarkup(TermText()); }

ReducedFraction ReduceFraction(int numerator, int denominator) {
  const Ratio given{numerator, denominator};
  if (denominator == 0) {
    return {given, given, Reduction::kZeroDenominator};
  }
  const int divisor = Gcd(numerator, denominator).greatest_divisor;
  const Ratio result = Ratio{numerator / divisor, denominator / divisor}.WithPositiveDenominator();
  if (result.denominator == 1) {
    return {given, result, Reduction::kWholeNumber};
  }
  // Even in lowest terms, a minus sign moves out in front of the bar.
  const bool unchanged = result == given && numerator > 0;
  return {given, result, unchanged ? Reduction::kUnchanged : Reduction::kRewritten};
}

}  // namespace tutor
