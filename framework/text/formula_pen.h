#pragma once

#include <span>

#include "framework/text/screen.h"

namespace tutor {

// The pen that the parts of the formula drawer hand to each other.
struct FormulaPen {
  Screen& screen;
  Point at;  // The top-left corner of the next character.
  Colour colour = kBody;
  bool in_fraction = false;  // In a numerator or denominator.
  bool measuring = false;    // The pen moves and the formula state changes, but nothing is painted.
  bool as_written = false;   // Letters keep their shapes, as in a name.

  void Glyph(char32_t character, Point offset, Magnification magnification) const;
  // Between two places on the page.
  void Rule(Point from, Point to, int width) const;
  // Through points counted from the pen.
  void Sign(std::span<const Point> outline, int width) const;
};

}  // namespace tutor
