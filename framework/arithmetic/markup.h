#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "framework/arithmetic/number_text.h"

// Builders of the formula mark-up, which ARCHITECTURE.md describes. Each takes any mix of texts and
// numbers: Root(a, "*", b) is √(a×b).

namespace tutor {

// The pieces one after the other.
template <typename... Pieces>
std::string Markup(const Pieces&... pieces) {
  std::string markup;
  [[maybe_unused]] const auto append = [&markup]<typename Piece>(const Piece& piece) {
    static_assert(!std::is_same_v<Piece, char>, "a character would be written as its code");
    if constexpr (std::is_arithmetic_v<Piece>) {
      markup += NumberText(piece);
    } else {
      markup += piece;
    }
  };
  (append(pieces), ...);
  return markup;
}

template <typename... Pieces>
std::string Root(const Pieces&... radicand) {
  return Markup("!", radicand..., "ﾝ");
}

// A root sign tall enough for a fraction.
template <typename... Pieces>
std::string TallRoot(const Pieces&... radicand) {
  return Markup("#", radicand..., "ﾝ");
}

// A built-up fraction, as given: nothing is reduced.
template <typename Numerator, typename Denominator>
std::string Fraction(const Numerator& numerator, const Denominator& denominator) {
  return Markup("ﾀ", numerator, "/", denominator, "ﾀ");
}

template <typename... Pieces>
std::string Bracketed(const Pieces&... inside) {
  return Markup("(", inside..., ")");
}

// The pieces with the exponent 2 after them.
template <typename... Pieces>
std::string Squared(const Pieces&... base) {
  return Markup(base..., "^2");
}

// The pieces in brackets, with a small 2 raised clear of the closing one.
template <typename... Pieces>
std::string BracketSquared(const Pieces&... inside) {
  return Markup("(", inside..., ")\\2");
}

inline bool HoldsFraction(std::string_view markup) {
  return markup.find("ﾀ") != std::string_view::npos;
}

}  // namespace tutor
