#pragma once

#include <string>

#include "framework/text/screen.h"

namespace tutor {

struct SlopeTriangle {
  Point first;  // Two places of a graph on the page, in either order.
  Point second;
  float cell = 0;  // The side of the plane's cells in pixels.
  bool label_run = false;
  bool label_rise = false;
};

// Both count cells, whatever the scale of the axes.
struct SlopeTexts {
  std::string run;
  std::string rise;  // Negative for a falling graph.
};

// Draws an arrow across from the left point and one up or down to the right point, and leaves the
// pen width at 4. A run, a rise or a cell of 0 raises a RuntimeError.
SlopeTexts DrawSlopeTriangle(Screen& screen, const SlopeTriangle& triangle);

}  // namespace tutor
