#include "framework/arithmetic/ratio.h"

#include "framework/arithmetic/markup.h"
#include "framework/arithmetic/term_signs.h"
#include "framework/arithmetic/whole_number.h"

namespace tutor {

Ratio Ratio::WithPositiveDenominator() const {
  if (denominator >= 0) {
    return *this;
  }
  return {CheckedInt(-std::int64_t{numerator}), Magnitude(denominator)};
}

std::string Ratio::Text() const { return StripLeadingPlus(TermText()); }

std::string Ratio::TermText() const {
  return (WithPositiveDenominator().numerator > 0 ? "+" : "-") + UnsignedText();
}

std::string Ratio::UnsignedText() const {
  return Fraction(Magnitude(numerator), Magnitude(denominator));
}

}  // namespace tutor
