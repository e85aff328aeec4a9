#include "vorkel/common/sum.h"

#include "vorkel/common/signed_terms.h"

namespace tutor::vorkel {

std::string Sum(std::initializer_list<Term> terms) {
  std::string sum;
  for (const Term& term : terms) {
    if (term.coefficient != 0) {
      const auto [alone, coefficient] = MakeSignedTermTexts(term.coefficient);
      const TermTexts& texts = term.factor.empty() ? alone : coefficient;
      sum += (sum.empty() ? texts.leading : texts.following) + term.factor;
    }
  }
  return sum.empty() ? "0" : sum;
}

}  // namespace tutor::vorkel
