#include "framework/text/characters.h"

#include <array>
#include <bit>
#include <optional>

namespace tutor {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// By the length of a UTF-8 sequence: the least character that needs it, and its first byte's marks.
constexpr std::array<char32_t, 5> kLeastCharacter{0, 0, 0x80, 0x800, 0x10000};
constexpr std::array<char32_t, 5> kLeadMarks{0, 0, 0xC0, 0xE0, 0xF0};

std::size_t EncodedLength(char32_t character) {
  std::size_t length = 4;
  while (character < kLeastCharacter.at(length)) {
    --length;
  }
  return length;
}

std::optional<char32_t> FirstCharacter(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const std::size_t length = std::countl_one(lead);
  if (length == 0) {
    return lead;
  }
  if (length == 1 || length > 4 || length > text.size()) {
    return std::nullopt;
  }
  char32_t character = lead & ~kLeadMarks.at(length);
  for (const unsigned char byte : text.substr(1, length - 1)) {
    if (std::countl_one(byte) != 1) {
      return std::nullopt;
    }
    character = character << 6U | (byte & 0x3FU);
  }
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  if (surrogate || character > 0x10FFFF || EncodedLength(character) != length) {
    return std::nullopt;
  }
  return character;
}

}  // namespace

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    const std::optional<char32_t> character = FirstCharacter(text);
    characters += character.value_or(kReplacement);
    text.remove_prefix(character ? EncodedLength(*character) : 1);
  }
  return characters;
}

std::string Encode(char32_t character) {
  if (character == kNoCharacter) {
    return {};
  }
  const std::size_t length = EncodedLength(character);
  std::string bytes(length, '\0');
  for (std::size_t place = length - 1; place > 0; --place) {
    bytes[place] = static_cast<char>(0x80U | (character & 0x3FU));
    character >>= 6U;
  }
  bytes.front() = static_cast<char>(kLeadMarks.at(length) | character);
  return bytes;
}

}  // namespace tutor
