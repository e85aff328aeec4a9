#pragma once

#include <string>

#include "framework/text/screen.h"

namespace tutor {

// The texts are formula mark-up. The rows are aligned on the left: pad one with blanks to bring
// like terms above each other.
struct ColumnCalculation {
  Point at;  // The operator's x and the upper row's y.
  std::string upper_row;
  std::string operation;  // One character, such as "+".
  std::string lower_row;
  float row_distance = 0;  // Also from the lower row to the rule.
  Colour colour = kBody;
  Colour rule_colour = kBody;
};

// Writes two rows, the operator and ")" before the lower one, and a rule under both. Returns where
// the lower row starts; the caller writes the result below that.
Point DrawColumnCalculation(Screen& screen, const ColumnCalculation& calculation);

}  // namespace tutor
