#include "framework/text/formula_pen.h"

#include <utility>

#include "framework/text/characters.h"

namespace tutor {

void FormulaPen::Glyph(char32_t character, Point offset, Magnification magnification) const {
  if (!measuring) {
    screen.platform.PaintText({at + offset, magnification, colour, Encode(character)});
  }
}

void FormulaPen::Rule(Point from, Point to, int width) const {
  if (!measuring) {
    const ScopedPenWidth pen_width(screen.platform, width);
    screen.platform.PaintLine({from, to, colour});
  }
}

void FormulaPen::Sign(std::span<const Point> outline, int width) const {
  if (measuring) {
    return;
  }
  Polyline sign{.colour = colour};
  for (const Point offset : outline) {
    sign.points.push_back(at + offset);
  }
  const ScopedPenWidth pen_width(screen.platform, width);
  screen.platform.PaintPolyline(std::move(sign));
}

}  // namespace tutor
