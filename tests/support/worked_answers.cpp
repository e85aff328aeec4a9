#include "tests/support/worked_answers.h"

namespace tutor {
namespace {

constexpr std::size_t kLabelLength = 3;

bool BeginsWithLabel(const std::string& text) {
  return text.starts_with('(') && text.find(')') == kLabelLength - 1;
}

}  // namespace

std::vector<std::string> WorkedAnswers(const Recording& page) {
  std::vector<std::string> chains;
  for (const std::string& text : page.Texts()) {
    if (BeginsWithLabel(text)) {
      chains.push_back(text.substr(kLabelLength));
    } else if (!chains.empty() && (chains.back().empty() || text.starts_with('='))) {
      chains.back() += text;
    }
  }
  return chains;
}

}  // namespace tutor
