#pragma once

#include <string_view>

#include "platform/platform.h"

namespace tutor {

enum class OpenRoot { kNone, kNormal, kSmall, kTall };

// What one text leaves for the next. Nothing resets it, so a mark left open carries over.
struct FormulaState {
  bool jyou = false;   // The next character, of a formula or of plain text, is an exponent.
  bool jyouk = false;  // The next character is a small raised exponent.
  bool kakko = false;  // Brackets are tall, up to and including the next ")".
  OpenRoot hroot = OpenRoot::kNone;  // The root whose overline is being drawn.
  float txm = 0;                     // The x where that overline starts.
  float tbboyaky = 0;                // The y of the last fraction's denominator.
};

struct FormulaSettings {
  // Sets a decimal point inside a fraction at the pen's y instead of 14 pixels lower.
  bool high_point_in_fractions = false;
};

// What every drawing routine works on.
struct Screen {
  Platform& platform;
  std::string_view title;  // The program's name.
  FormulaState formula;
  FormulaSettings settings;
};

// Paints over a rectangle, and half a pen width around it, in the colour of the paper.
inline void Erase(Screen& screen, const Rect& rect) {
  screen.platform.PaintBox({.rect = rect, .colour = kPaper, .fill = kPaper});
}

// A disc of one colour. The pen in force adds half its width to the radius.
inline void DrawDot(Screen& screen, Point centre, float radius, Colour colour) {
  screen.platform.PaintCircle(
      {.centre = centre, .radius = radius, .colour = colour, .fill = colour});
}

}  // namespace tutor
