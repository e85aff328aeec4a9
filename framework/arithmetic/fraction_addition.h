#pragma once

#include <string>

#include "framework/arithmetic/ratio.h"

namespace tutor {

// The working of a sum of two fractions. Every sign is on the numerator. The examples are those of
// 3/-4 + 5/6.
struct FractionSum {
  Ratio first;   // -3/4
  Ratio second;  // 5/6
  // Over the least common denominator.
  Ratio first_expanded;   // -9/12
  Ratio second_expanded;  // 10/12
  Ratio sum;              // 1/12. It is not reduced.

  // "-ﾀ9/12ﾀ+ﾀ10/12ﾀ".
  std::string SideBySideText() const;
  // "ﾀ-9+10/12ﾀ".
  std::string OverOneBarText() const;
};

// A zero denominator raises a RuntimeError, and so does a term that grows too large for an int.
FractionSum AddFractions(Ratio first, Ratio second);

}  // namespace tutor
