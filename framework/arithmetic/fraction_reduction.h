#pragma once

#include <cstdint>
#include <string>

#include "framework/arithmetic/ratio.h"

namespace tutor {

struct CommonMeasures {
  int greatest_divisor = 0;
  std::int64_t least_multiple = 0;
};

// Of two numbers, whose signs are dropped.
CommonMeasures Gcd(int a, int b);

enum class Reduction {
  kZeroDenominator,  // There is no result.
  kWholeNumber,
  kRewritten,  // A fraction that was reduced, or whose signs have moved.
  kUnchanged,
};

// A fraction and its lowest terms. The examples are those of 6/8 and -6/3. Without a result, the
// texts that would show it are empty.
struct ReducedFraction {
  Ratio given;
  Ratio result;  // With the sign on the numerator. For a zero denominator, `given` again.
  Reduction status = Reduction::kZeroDenominator;

  // The result: "ﾀ3/4ﾀ", "-2".
  std::string Text() const;
  // "ﾀ6/8ﾀ", "ﾀ-6/3ﾀ".
  std::string GivenText() const;
  // "ﾀ6/8ﾀ=ﾀ3/4ﾀ", "ﾀ-6/3ﾀ=-2". The result alone if nothing has changed.
  std::string EquationText() const;
  // "3/4", "-2".
  std::string PlainText() const;

  // The same as terms of a sum, with "+" before what is not negative.
  std::string TermText() const;
  std::string TermEquationText() const;
  std::string PlainTermText() const;
};

ReducedFraction ReduceFraction(int numerator, int denominator);

}  // namespace tutor
