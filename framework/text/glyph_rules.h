#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "framework/text/formula_pen.h"

namespace tutor {

// Which characters a rule takes. Conditions left out hold for all.
struct GlyphCondition {
  std::u32string_view characters;
  bool FormulaState::*pending = nullptr;
  bool in_fraction = false;
  bool wide = false;
  bool styled_letter = false;  // Not where letters are drawn as written.
};

// A stroke of a sign that is drawn with lines, counted from the pen.
struct GlyphStroke {
  Point from;
  Point by;
};

// How one character of a formula reaches the screen.
struct GlyphRule {
  GlyphCondition when;
  float advance = 0;
  Point offset;
  Magnification magnification;
  int size = kStandardFontSize;
  Face face = Face::kGothic;
  // Drawn in place of the character, if there is such a list; a blank has an empty one.
  std::optional<std::span<const GlyphStroke>> strokes;
  bool uses_up_pending = false;
};

// The first rule that takes the character. There always is one.
const GlyphRule& FindGlyphRule(const FormulaPen& pen, char32_t character);

}  // namespace tutor
