#include "framework/figures/brace.h"

namespace tutor {

void DrawBrace(Screen& screen, const Brace& brace) {
  const float tip = brace.at.x + 8;
  const float spine = brace.at.x + 23;
  const float ends = brace.at.x + 35;
  const float top = brace.at.y + 5;
  const float bottom = brace.at.y + brace.height - 10;
  const float middle = (top + bottom) / 2;

  const ScopedPenWidth pen(screen.platform, 5);
  screen.platform.PaintPolyline({.points = {{ends, top},
                                            {spine, top + 3},
                                            {spine, middle - 7},
                                            {tip, middle},
                                            {spine, middle + 7},
                                            {spine, bottom - 3},
                                            {ends, bottom}},
                                 .colour = brace.colour});
}

}  // namespace tutor
