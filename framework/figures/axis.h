#pragma once

#include <vector>

namespace tutor {

struct AxisRange {
  float from = 0;
  float to = 0;
};

// One axis of a coordinate plane.
struct Axis {
  AxisRange range;  // In its own units, from the negative end to the positive one.
  float scale = 1;  // Units to a cell. A scale of 0 counts as 1.

  // The scale as every routine reads it.
  constexpr float UnitsPerCell() const { return scale == 0 ? 1 : scale; }
  // Also drops the scale's sign, as a plane does when it is drawn.
  Axis WithSoundScale() const;

  AxisRange InCells() const;
  // The lines of graph paper that cross the axis, in cells from the origin.
  std::vector<float> AllLines() const;
  std::vector<float> ThickLines() const;
  // How many whole tenths of a unit lie in so many cells.
  float TenthsIn(float cells) const;
};

}  // namespace tutor
