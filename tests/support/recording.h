#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/shapes.h"

namespace tutor {

// One call of the formula drawer.
struct WrittenFormula {
  Point at;
  Colour colour = kBody;
  std::string markup;

  friend bool operator==(const WrittenFormula&, const WrittenFormula&) = default;
};

// What a program has put on its page, in order.
struct Recording {
  std::vector<Painting> paintings;
  std::vector<WrittenFormula> formulas;  // Empty ones are left out.

  void Append(const Recording& later);

  // The shapes of one kind: All<Line>().
  template <typename Kind>
  std::vector<Kind> All() const {
    std::vector<Kind> shapes;
    for (const Painting& painting : paintings) {
      if (const Kind* shape = std::get_if<Kind>(&painting.shape)) {
        shapes.push_back(*shape);
      }
    }
    return shapes;
  }

  // The mark-up of each formula.
  std::vector<std::string> Texts() const;
  // The same, with formulas of equal y joined into one row.
  std::vector<std::string> Rows() const;
  // The last formulas, for a test to name: const auto [problem, answer] = page.LastTexts<2>();
  template <std::size_t kCount>
  std::array<std::string, kCount> LastTexts() const {
    std::array<std::string, kCount> texts;
    for (std::size_t place = 0; place < kCount; ++place) {
      texts.at(place) = formulas.at(formulas.size() - kCount + place).markup;
    }
    return texts;
  }
  // The formula after the first one that holds `words`. Throws std::out_of_range if there is none.
  std::string TextAfter(std::string_view words) const;
  // Every character painted, of whatever style.
  std::string Characters() const;
};

}  // namespace tutor
