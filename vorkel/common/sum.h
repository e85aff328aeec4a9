#pragma once

#include <initializer_list>
#include <string>

namespace tutor::vorkel {

// A multiple of a root or a letter, or a plain number if it has no factor.
struct Term {
  int coefficient = 0;
  std::string factor;  // Mark-up.
};

// The terms in their order, as a teacher writes them: of 1 and -1 before a factor only the sign is
// left, a term that is 0 is left out, and no "+" leads. If no term is left, the sum is "0".
std::string Sum(std::initializer_list<Term> terms);

}  // namespace tutor::vorkel
