#pragma once

#include <vector>

#include "platform/qt/offscreen_page.h"

namespace tutor {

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
  PixelRect Intersected(const PixelRect& other) const;
};

// The same rectangle, from its top-left corner to its bottom-right one.
Rect Normalised(const Rect& rect);

// Which pixels of a rectangle a painting inks.
struct InkMap {
  PixelRect area;
  std::vector<bool> inked;  // Row by row.
  PixelRect bounds;         // Around the inked pixels; empty if there are none.

  bool At(int column, int row) const;
};

// Paints one painting at a time on bare paper, with the window's own code, and reads what it inks.
// One may exist at a time, and no Picture beside it.
class LoneInk {
 public:
  // `scale` is device pixels per page unit.
  explicit LoneInk(double scale) : scale_(scale), page_(scale) {}

  // A rectangle of the page that holds all that a text or a box can ink.
  static Rect ReachOf(const Painting& painting);

  // The device pixels that show the page's `rect`, as far as they lie on the page.
  PixelRect Around(const Rect& rect) const;
  InkMap Of(const Painting& painting, const PixelRect& area);

 private:
  double scale_;
  qt::OffscreenPage page_;
};

}  // namespace tutor
