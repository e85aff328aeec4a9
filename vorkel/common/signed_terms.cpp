#include "vorkel/common/signed_terms.h"

#include "framework/arithmetic/number_text.h"

namespace tutor::vorkel {

SignedTermTexts MakeSignedTermTexts(int number) {
  const TermTexts digits{NumberText(number), SignedNumberText(number)};
  switch (number) {
    case 0:
      return {.alone = {"", "0"}, .coefficient = {"", "0"}};
    case 1:
      return {.alone = digits, .coefficient = {"", "+"}};
    case -1:
      return {.alone = digits, .coefficient = {"-", "-"}};
    default:
      return {.alone = digits, .coefficient = digits};
  }
}

}  // namespace tutor::vorkel
