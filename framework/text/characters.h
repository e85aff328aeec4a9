#pragma once

#include <string>
#include <string_view>

namespace tutor {

// Stands for the character of a text that has none.
constexpr char32_t kNoCharacter = 0;

// The characters of a UTF-8 text. Every malformed byte becomes U+FFFD.
std::u32string Decode(std::string_view text);
// One character as UTF-8; empty for kNoCharacter.
std::string Encode(char32_t character);

// ASCII and half-width katakana are narrow; all else is wide, × ÷ ± ° π and ① too.
constexpr bool IsWide(char32_t character) {
  return character >= 0x80 && !(character >= U'｡' && character <= U'ﾟ');
}

constexpr bool IsOneOf(char32_t character, std::u32string_view set) {
  return set.find(character) != std::u32string_view::npos;
}

// Two rows of equal length: a character of `from` becomes the one at its place in `to`.
struct CharacterTable {
  std::u32string_view from;
  std::u32string_view to;

  constexpr char32_t Convert(char32_t character) const {
    const std::size_t place = from.find(character);
    return place == std::u32string_view::npos ? character : to[place];
  }
};

}  // namespace tutor
