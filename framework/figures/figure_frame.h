#pragma once

#include "framework/text/screen.h"

namespace tutor {

// Where a figure that is counted in square cells stands on the page.
struct FigureFrame {
  Rect bounds;  // From the top-left corner to the bottom-right one.
  Point origin;
  float cell = 0;  // The side of a cell in pixels.

  // The place so many cells to the right of the origin and so many above it.
  constexpr Point At(float right, float up) const { return origin + Point{right, -up} * cell; }

  // The lines right across the frame, so many cells from the origin.
  constexpr Line UprightLine(float right, Colour colour) const {
    const float x = At(right, 0).x;
    return {{x, bounds.from.y}, {x, bounds.to.y}, colour};
  }
  constexpr Line LevelLine(float up, Colour colour) const {
    const float y = At(0, up).y;
    return {{bounds.from.x, y}, {bounds.to.x, y}, colour};
  }
};

struct FrameLayout {
  Point corner;  // Top left.
  float columns = 0;
  float rows = 0;
  float cell = 0;
  Colour grid = kPaper;  // Of the graph paper's thin lines. With kPaper nothing at all is drawn.
};

// Makes a frame with its origin at the bottom left, and on request rules it as graph paper.
FigureFrame SetFigureFrame(Screen& screen, const FrameLayout& layout);

// Graph paper has a thick line at every fifth cell from the origin.
bool IsThickLine(float cells);
constexpr int kThinLinePen = 1;
constexpr int kThickLinePen = 3;

}  // namespace tutor
