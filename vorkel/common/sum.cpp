#include "vorkel/common/sum.h"

#include <cstdlib>

#include "framework/arithmetic/number_text.h"
#include "framework/arithmetic/term_signs.h"

namespace tutor::vorkel {
namespace {

std::string WithSign(const Term& term) {
  if (std::abs(term.coefficient) == 1 && !term.factor.empty()) {
    return (term.coefficient > 0 ? "+" : "-") + term.factor;
  }
  return SignedNumberText(term.coefficient) + term.factor;
}

}  // namespace

std::string Sum(std::initializer_list<Term> terms) {
  std::string sum;
  for (const Term& term : terms) {
    if (term.coefficient != 0) {
      sum += WithSign(term);
    }
  }
  return sum.empty() ? "0" : StripLeadingPlus(sum);
}

}  // namespace tutor::vorkel
