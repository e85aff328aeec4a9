#pragma once

#include <string>
#include <variant>
#include <vector>

#include "framework/figures/angle_label.h"

namespace tutor {

constexpr std::size_t kMostVertices = 10;

// A formula for each vertex in turn, as far as they go.
using VertexTexts = std::vector<std::string>;

struct Polygon {
  std::vector<Point> vertices;  // Listed counter-clockwise, they have their labels outside.
  int pen = 1;
  Colour colour = kBody;
  std::variant<VertexTexts, char> labels;  // The texts, or the letter to count on from: 'A'.
  float label_distance = 0;
  Colour label_colour = kBody;
  Point first_label_nudge;
  LabelStyle first_label_style = LabelStyle::kFormula;
};

// Draws the sides and then the labels, each on the bisector of the ways from its vertex to the next
// two. No vertices, or more than kMostVertices, raise a RuntimeError.
void DrawPolygon(Screen& screen, const Polygon& polygon);

}  // namespace tutor
