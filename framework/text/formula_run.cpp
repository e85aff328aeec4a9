#include "framework/text/formula_run.h"

#include <array>

#include "framework/text/characters.h"
#include "framework/text/glyph_rules.h"
#include "framework/text/root_sign.h"

namespace tutor {
namespace {

constexpr CharacterTable kAbbreviations{U"%*/@!", U"°×÷±√"};

constexpr int kStrokePenWidth = 5;
constexpr std::array<Point, 5> kParallelogram{{{4, 40}, {25, 40}, {32, 8}, {11, 8}, {4, 40}}};
constexpr float kParallelogramAdvance = 36;

void DrawLetter(const FormulaPen& pen, char32_t character, const GlyphRule& rule) {
  Platform& platform = pen.screen.platform;
  platform.SetFontFace(rule.face);
  platform.SetFontSize(rule.size);
  platform.SetFontItalic(rule.face == Face::kSerif);
  // ℓ ends the bold of a numerator or denominator, and "=" brings it back.
  const bool ends_bold = rule.face == Face::kSymbol;
  if (ends_bold || character == U'=') {
    platform.SetFontBold(true);
  }

  pen.Glyph(character, rule.offset, rule.magnification);

  platform.SetFontFace(Face::kGothic);
  platform.SetFontSize(kStandardFontSize);
  platform.SetFontItalic(false);
  if (ends_bold) {
    platform.SetFontBold(false);
  }
}

void DrawGlyph(FormulaPen& pen, char32_t character) {
  const GlyphRule& rule = FindGlyphRule(pen, character);
  if (rule.strokes) {
    for (const GlyphStroke& stroke : *rule.strokes) {
      pen.Rule(pen.at + stroke.from, pen.at + stroke.from + stroke.by, kStrokePenWidth);
    }
  } else {
    DrawLetter(pen, character, rule);
  }
  pen.at.x += rule.advance;
  if (rule.uses_up_pending) {
    pen.screen.formula.*rule.when.pending = false;
  }
}

void ExtendOverline(const FormulaPen& pen) {
  FormulaState& state = pen.screen.formula;
  // A fraction draws the tall overline itself, over both of its parts.
  if (state.hroot == OpenRoot::kNone || (state.hroot == OpenRoot::kTall && pen.in_fraction)) {
    state.txm = pen.at.x;
  } else {
    DrawOverline(pen, state.txm, pen.at.x);
  }
}

void DrawCharacter(FormulaPen& pen, char32_t character) {
  FormulaState& state = pen.screen.formula;
  switch (character) {
    case U'^':
      state.jyou = true;
      break;
    case U'\\':
      state.jyouk = true;
      break;
    case U'ﾝ':
      state.hroot = OpenRoot::kNone;
      break;
    case U'√':
      DrawRootSign(pen, pen.in_fraction ? OpenRoot::kSmall : OpenRoot::kNormal);
      break;
    case U'&':
      pen.Sign(kParallelogram, kStrokePenWidth);
      pen.at.x += kParallelogramAdvance;
      state.txm = pen.at.x;
      break;
    default:
      DrawGlyph(pen, character);
      ExtendOverline(pen);
  }
}

}  // namespace

void DrawFormulaRun(FormulaPen& pen, std::u32string_view run) {
  Platform& platform = pen.screen.platform;
  platform.SetFontFace(Face::kGothic);
  platform.SetFontSize(kStandardFontSize);
  platform.SetFontBold(true);
  if (run.empty()) {
    DrawCharacter(pen, kNoCharacter);  // It takes its room and a pending exponent like any other.
  }
  for (const char32_t character : run) {
    DrawCharacter(pen, kAbbreviations.Convert(character));
  }
  platform.SetFontBold(false);
}

}  // namespace tutor
