#pragma once

#include "framework/figures/segment.h"
#include "framework/text/screen.h"

// Arrows are drawn with the pen in force. A shaft of no length raises a RuntimeError.

namespace tutor {

enum class ArrowHeads { kAtEnd, kAtStart, kAtBothEnds };

struct Arrow {
  Point from;
  Point to;
  ArrowHeads heads = ArrowHeads::kAtEnd;
  float head_length = 16;
  Colour colour = kBody;
};

void DrawArrow(Screen& screen, const Arrow& arrow);

// Two strokes that meet at `tip` and point the way of the shaft, as far apart as the head is long.
void DrawArrowHead(Screen& screen, const Segment& shaft, Point tip, float length, Colour colour);

}  // namespace tutor
