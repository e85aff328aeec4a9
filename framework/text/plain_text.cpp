#include "framework/text/plain_text.h"

#include <utility>

#include "framework/arithmetic/number_text.h"
#include "framework/text/characters.h"
#include "framework/text/full_width.h"

namespace tutor {
namespace {

constexpr float kStep = 16;
constexpr float kNarrowRaise = 4;
// The point tucks in between two digits and takes no room.
constexpr float kPointTuck = 4;

// Returns the advance.
float DrawCharacter(Screen& screen, Point at, Colour colour, char32_t character) {
  if (character == U'^') {
    screen.formula.jyou = true;
    return 0;
  }
  const bool exponent = std::exchange(screen.formula.jyou, false);
  const char32_t shown = exponent ? character : ToFullWidth(character);
  const bool point = shown == U'．';
  const Point offset{point ? -kPointTuck : 0, IsWide(shown) ? 0 : -kNarrowRaise};
  screen.platform.PaintText({.at = at + offset, .colour = colour, .text = Encode(shown)});
  return point ? 0 : kStep;
}

}  // namespace

Point DrawPlainText(Screen& screen, Point at, Colour colour, std::string_view text) {
  for (const char32_t character : Decode(text)) {
    at = DrawChars(screen, at, colour, Encode(character));
  }
  return at;
}

Point DrawChars(Screen& screen, Point at, Colour colour, std::string_view text) {
  std::u32string characters = Decode(StripSpaces(text));
  if (characters.empty()) {
    characters.push_back(U'　');
  }
  screen.platform.SetFontBold(true);
  for (const char32_t character : characters) {
    at.x += DrawCharacter(screen, at, colour, character);
  }
  return at;
}

}  // namespace tutor
