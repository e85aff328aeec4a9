#pragma once

#include <string>

#include "framework/arithmetic/markup.h"

namespace tutor::vorkel {

// A root whose approximate value the pupil is given to work with.
struct KnownRoot {
  int radicand = 0;
  float value = 0;

  // As in √2=1.414.
  std::string Equation() const { return Markup(Root(radicand), "=", value); }

  // The number whose root is `factor` times this one, and the value of that root.
  float RadicandOfMultiple(float factor) const { return factor * factor * radicand; }
  float ValueOfMultiple(float factor) const { return factor * value; }
};

constexpr KnownRoot kRootOfTwo{2, 1.414F};
constexpr KnownRoot kRootOfThree{3, 1.732F};
constexpr KnownRoot kRootOfTwenty{20, 4.472F};

}  // namespace tutor::vorkel
