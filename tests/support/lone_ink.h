#pragma once

#include <vector>

#include "platform/qt/offscreen_page.h"
#include "tests/support/device_pixels.h"

namespace tutor {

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
