#include "tests/support/recording.h"

#include <algorithm>
#include <map>

namespace tutor {

void Recording::Append(const Recording& later) {
  paintings.insert(paintings.end(), later.paintings.begin(), later.paintings.end());
  formulas.insert(formulas.end(), later.formulas.begin(), later.formulas.end());
}

std::vector<std::string> Recording::Texts() const {
  std::vector<std::string> texts;
  texts.reserve(formulas.size());
  for (const WrittenFormula& formula : formulas) {
    texts.push_back(formula.markup);
  }
  return texts;
}

std::vector<std::string> Recording::Rows() const {
  std::vector<std::string> rows;
  std::map<float, std::size_t> row_at_y;
  for (const WrittenFormula& formula : formulas) {
    const auto [row, is_new] = row_at_y.try_emplace(formula.at.y, rows.size());
    if (is_new) {
      rows.emplace_back();
    }
    rows[row->second] += formula.markup;
  }
  return rows;
}

std::string Recording::TextAfter(std::string_view words) const {
  const auto found = std::ranges::find_if(formulas, [words](const WrittenFormula& formula) {
    return formula.markup.find(words) != std::string::npos;
  });
  return formulas.at(found - formulas.begin() + 1).markup;
}

std::string Recording::Characters() const {
  std::string characters;
  for (const Text& text : All<Text>()) {
    characters += text.text;
  }
  return characters;
}

}  // namespace tutor
