#include "framework/figures/arrow.h"

namespace tutor {

void DrawArrow(Screen& screen, const Arrow& arrow) {
  const auto point_along = [&](const Segment& shaft) {
    screen.platform.PaintLine({shaft.from, shaft.to, arrow.colour});
    DrawArrowHead(screen, shaft, shaft.to, arrow.head_length, arrow.colour);
  };
  if (arrow.heads != ArrowHeads::kAtEnd) {
    point_along({arrow.to, arrow.from});
  }
  if (arrow.heads != ArrowHeads::kAtStart) {
    point_along({arrow.from, arrow.to});
  }
}

void DrawArrowHead(Screen& screen, const Segment& shaft, Point tip, float length, Colour colour) {
  const Point base = tip - shaft.Along() * length;
  const Point half_width = shaft.Leftward() * (length / 2);
  screen.platform.PaintLine({base - half_width, tip, colour});
  screen.platform.PaintLine({base + half_width, tip, colour});
}

}  // namespace tutor
