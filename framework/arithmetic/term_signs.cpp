#include "framework/arithmetic/term_signs.h"

namespace tutor {

std::string NegateTerm(std::string_view term) {
  if (term.empty()) {
    return "";
  }
  return (term.starts_with('-') ? "+" : "-") + StripLeadingSign(term);
}

std::string StripLeadingPlus(std::string_view term) {
  return std::string(term.starts_with('+') ? term.substr(1) : term);
}

std::string StripLeadingSign(std::string_view term) {
  return term.starts_with('-') ? std::string(term.substr(1)) : StripLeadingPlus(term);
}

}  // namespace tutor
