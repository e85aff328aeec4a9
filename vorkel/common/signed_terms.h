#pragma once

#include <string>

namespace tutor::vorkel {

// How a number is written at the head of a sum, and after another term.
struct TermTexts {
  std::string leading;
  std::string following;
};

struct SignedTermTexts {
  TermTexts alone;        // 1 gives "1" and "+1".
  TermTexts coefficient;  // 1 gives "" and "+": only the sign of 1 and -1 is written.
};

// 0 has no leading text, and follows without a sign.
SignedTermTexts MakeSignedTermTexts(int number);

}  // namespace tutor::vorkel
