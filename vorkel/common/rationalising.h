#pragma once

#include <string>

#include "framework/arithmetic/markup.h"

namespace tutor::vorkel {

// The step that rationalises a whole number over √radicand: both are multiplied by that root.
inline std::string ExtendedByRoot(int numerator, int radicand) {
  const std::string root = Root(radicand);
  return Fraction(Markup(numerator, "*", root), Markup(root, "*", root));
}

// What that step comes to, not yet reduced.
inline std::string Rationalised(int numerator, int radicand) {
  return Fraction(Markup(numerator, Root(radicand)), radicand);
}

}  // namespace tutor::vorkel
