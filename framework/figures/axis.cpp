#include "framework/figures/axis.h"

#include <cmath>

#include "framework/figures/checked_numbers.h"
#include "framework/figures/figure_frame.h"

namespace tutor {
namespace {

// Mends a result that misses a whole number only because a scale such as 0.7 is not exact.
float SnapToWhole(float number) {
  const float whole = std::round(number);
  return std::abs(number - whole) <= 1e-6F * std::abs(whole) ? whole : number;
}

}  // namespace

Axis Axis::WithSoundScale() const { return {range, std::abs(UnitsPerCell())}; }

AxisRange Axis::InCells() const {
  return {SnapToWhole(range.from / UnitsPerCell()), SnapToWhole(range.to / UnitsPerCell())};
}

std::vector<float> Axis::AllLines() const {
  const AxisRange cells = InCells();
  return Steps(cells.from, cells.to);
}

std::vector<float> Axis::ThickLines() const {
  std::vector<float> lines = AllLines();
  std::erase_if(lines, [](float cells) { return !IsThickLine(cells); });
  return lines;
}

float Axis::TenthsIn(float cells) const {
  return std::floor(SnapToWhole(10 * cells * UnitsPerCell()));
}

}  // namespace tutor
