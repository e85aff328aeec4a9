#pragma once

#include <algorithm>
#include <cmath>

#include "framework/text/screen.h"

namespace tutor {

// A filled, bordered box for a formula or a label. Its border takes the pen width in force.
struct BoxStyle {
  Size size;
  Colour text = kBody;
  Colour border = kBody;
  Colour fill = kPaper;

  constexpr BoxStyle Sized(float width, float height) const {
    return {{width, height}, text, border, fill};
  }

  // A text too wide for the box starts at its left edge.
  float LeftMargin(float text_width) const { return std::max(0.0F, (size.width - text_width) / 2); }
};

// Centres a line in a height, on a whole pixel.
inline float TopMargin(float height, float line_height) {
  return std::floor((height - line_height) / 2);
}

inline void DrawEmptyBox(Screen& screen, Point corner, const BoxStyle& box) {
  screen.platform.PaintBox({RectAt(corner, box.size), box.border, box.fill});
}

}  // namespace tutor
