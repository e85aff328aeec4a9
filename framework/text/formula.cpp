#include "framework/text/formula.h"

#include "framework/text/built_up_fraction.h"
#include "framework/text/characters.h"
#include "framework/text/formula_run.h"
#include "framework/text/root_sign.h"

namespace tutor {
namespace {

constexpr char32_t kFractionDelimiter = U'ﾀ';

// Returns the pen's place behind the text.
Point Walk(FormulaPen pen, std::u32string_view rest) {
  while (!rest.empty()) {
    const char32_t character = rest.front();
    rest.remove_prefix(1);
    if (character == kFractionDelimiter) {
      // A delimiter without its partner is dropped.
      if (const std::size_t end = rest.find(kFractionDelimiter); end != std::u32string_view::npos) {
        DrawFraction(pen, rest.substr(0, end));
        rest.remove_prefix(end + 1);
      }
    } else if (character == U'#') {
      DrawRootSign(pen, OpenRoot::kTall);
    } else {
      DrawFormulaRun(pen, {&character, 1});
    }
  }
  return pen.at;
}

Point Draw(const FormulaPen& pen, std::string_view markup) {
  pen.screen.platform.NoteFormula(pen.at, pen.colour, markup);
  return Walk(pen, Decode(markup));
}

}  // namespace

Point DrawFormula(Screen& screen, Point at, Colour colour, std::string_view markup) {
  return Draw({.screen = screen, .at = at, .colour = colour}, markup);
}

Point DrawFormulaAsWritten(Screen& screen, Point at, Colour colour, std::string_view markup) {
  return Draw({.screen = screen, .at = at, .colour = colour, .as_written = true}, markup);
}

float MeasureFormula(Screen& screen, std::string_view markup) {
  return Walk({.screen = screen, .measuring = true}, Decode(markup)).x;
}

float MeasureKeepingTallBrackets(Screen& screen, std::string_view markup) {
  const bool tall_brackets = screen.formula.kakko;
  const float width = MeasureFormula(screen, markup);
  screen.formula.kakko = tall_brackets;
  return width;
}

}  // namespace tutor
