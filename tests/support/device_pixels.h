#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/coordinates.h"

namespace tutor {

// A pixel of bare paper, as an offscreen page gives it: 0xAARRGGBB.
inline constexpr std::uint32_t kBarePaper = 0xFFFFFFFF;

// A rectangle of device pixels: the columns from `left` up to `right` and the rows from `top` up to
// `bottom`, each end left out.
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool IsEmpty() const { return left >= right || top >= bottom; }
  bool Holds(int column, int row) const {
    return column >= left && column < right && row >= top && row < bottom;
  }
  bool Holds(const PixelRect& other) const {
    return other.left >= left && other.right <= right && other.top >= top && other.bottom <= bottom;
  }
  PixelRect Grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
  PixelRect Intersected(const PixelRect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
};

// The same rectangle, from its top-left corner to its bottom-right one.
constexpr Rect Normalised(const Rect& rect) {
  return {{std::min(rect.from.x, rect.to.x), std::min(rect.from.y, rect.to.y)},
          {std::max(rect.from.x, rect.to.x), std::max(rect.from.y, rect.to.y)}};
}

}  // namespace tutor
