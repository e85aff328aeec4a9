#pragma once

#include <ostream>

#include "tests/support/recording.h"

// How failed expectations show the values of a page.

namespace tutor {

inline std::ostream& operator<<(std::ostream& out, Colour colour) {
  return out << static_cast<int>(colour);
}

inline std::ostream& operator<<(std::ostream& out, Point point) {
  return out << '(' << point.x << ',' << point.y << ')';
}

inline std::ostream& operator<<(std::ostream& out, const Rect& rect) {
  return out << rect.from << '-' << rect.to;
}

inline std::ostream& operator<<(std::ostream& out, const Text& text) {
  return out << text.at << " colour " << text.colour << ' ' << text.magnification.across << 'x'
             << text.magnification.down << " \"" << text.text << '"';
}

inline std::ostream& operator<<(std::ostream& out, const Line& line) {
  return out << line.from << '-' << line.to << " colour " << line.colour;
}

inline std::ostream& operator<<(std::ostream& out, const Box& box) {
  out << box.rect << " colour " << box.colour;
  return box.fill ? out << " fill " << *box.fill : out;
}

inline std::ostream& operator<<(std::ostream& out, const WrittenFormula& formula) {
  return out << formula.at << " colour " << formula.colour << " \"" << formula.markup << '"';
}

}  // namespace tutor
