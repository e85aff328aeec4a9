#pragma once

#include "framework/text/screen.h"

namespace tutor::quenby {

// Three by three cells, each of which stands for a square metre.
struct MetreGrid {
  static constexpr int kCells = 3;
  static constexpr float kCellSide = 90;

  Point corner;

  // The grid point so many cells right of and below the top-left corner.
  constexpr Point At(float column, float row) const {
    return corner + Point{column, row} * kCellSide;
  }
};

// The grids of squares ① to ④.
constexpr MetreGrid kGrid1{{176, 80}};
constexpr MetreGrid kGrid2{{566, 80}};
constexpr MetreGrid kGrid3{{956, 30}};
constexpr MetreGrid kGrid4{{956, 330}};

// Clears the page and draws squares of the areas 4, 2, 9 and 5, each on its grid.
void DrawSquaresFigure(Screen& screen);

}  // namespace tutor::quenby
