#pragma once

#include <string>

namespace tutor {

// The two terms of a fraction. Either may be negative.
struct Ratio {
  int numerator = 0;
  int denominator = 1;

  // The same value with the sign on the numerator.
  Ratio WithPositiveDenominator() const;

  // Built up and not reduced, with a minus sign before the bar unless the value is positive:
  // "ﾀ6/8ﾀ", "-ﾀ6/8ﾀ", "-ﾀ0/8ﾀ".
  std::string Text() const;
  // The same as a term of a sum, whose sign is always written: "+ﾀ6/8ﾀ".
  std::string TermText() const;
  std::string UnsignedText() const;

  friend bool operator==(Ratio, Ratio) = default;
};

}  // namespace tutor
