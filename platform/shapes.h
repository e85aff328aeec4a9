#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/colour.h"
#include "platform/coordinates.h"
#include "platform/font.h"

namespace tutor {

struct Text {
  Point at;  // The top-left corner.
  Magnification magnification;
  Colour colour = kBody;
  std::string text;  // UTF-8.

  friend bool operator==(const Text&, const Text&) = default;
};

struct Line {
  Point from;
  Point to;
  Colour colour = kBody;

  friend bool operator==(const Line&, const Line&) = default;
};

struct Box {
  Rect rect;
  Colour colour = kBody;
  std::optional<Colour> fill;

  friend bool operator==(const Box&, const Box&) = default;
};

// A circle, an arc or, with a fill, a disc or a sector. `from` and `to` are fractions of a turn,
// clockwise on the screen from the direction of growing x; 0 and 0 mean the whole circle.
struct Circle {
  Point centre;
  float radius = 0;
  Colour colour = kBody;
  std::optional<Colour> fill;
  float from = 0;
  float to = 0;

  friend bool operator==(const Circle&, const Circle&) = default;
};

// Open, unless it ends where it began or has a fill.
struct Polyline {
  std::vector<Point> points;
  Colour colour = kBody;
  std::optional<Colour> fill;

  friend bool operator==(const Polyline&, const Polyline&) = default;
};

// The whole window in black.
struct Blackout {
  friend bool operator==(Blackout, Blackout) = default;
};

using Shape = std::variant<Text, Line, Box, Circle, Polyline, Blackout>;

// One painting operation as a back end gets it: a shape with the pen and font then in force.
struct Painting {
  Shape shape;
  int pen = 1;
  Font font;
};

}  // namespace tutor
