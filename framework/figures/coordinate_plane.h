#pragma once

#include "framework/figures/axis.h"
#include "framework/figures/figure_frame.h"

namespace tutor {

enum class Ruling {
  kNumbered,  // Graph paper, with the count of cells at every thick line.
  kPlain,     // Graph paper for DrawDecimalAxisLabels to number.
  kAxesOnly,
};

struct PlaneLayout {
  Axis x;
  Axis y;
  Point corner;    // Top left. Left at (0, 0), the plane takes its usual place on the right.
  float cell = 0;  // The side of a cell in pixels.
  Ruling ruling = Ruling::kNumbered;
};

// A plane as it stands on the page.
struct CoordinatePlane {
  FigureFrame frame;  // Its origin is where the axes cross.
  Axis x;             // Both scales are above 0 when it is drawn.
  Axis y;
  int number_size = 0;  // The font size of its numbers, and the width of each digit.

  // The place on the page of a point in the units of the axes.
  constexpr Point At(float x_value, float y_value) const {
    return frame.origin +
           Point{frame.cell * x_value / x.UnitsPerCell(), -frame.cell * y_value / y.UnitsPerCell()};
  }
};

// Draws over whatever is there. The numbers take the font in force; afterwards it is the standard
// one, and the pen is as it was.
CoordinatePlane DrawCoordinatePlane(Screen& screen, const PlaneLayout& layout);

// Writes the values of the axes, cut to tenths, at every fifth cell. Leaves the font at the
// standard size.
void DrawDecimalAxisLabels(Screen& screen, const CoordinatePlane& plane);

}  // namespace tutor
