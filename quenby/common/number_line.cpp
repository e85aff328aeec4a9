#include "quenby/common/number_line.h"

#include "framework/arithmetic/number_text.h"

namespace tutor::quenby {
namespace {

constexpr int kPenAfterwards = 2;

void DrawTick(Screen& screen, Point on_line, float length) {
  const Point half{0, length / 2};
  screen.platform.PaintLine({on_line - half, on_line + half, kBody});
}

}  // namespace

NumberLine DrawNumberLine(Screen& screen, Point lowest, const NumberLineStyle& style) {
  const int reach = style.reach;
  const NumberLine line{lowest + Point{NumberLine::kUnit * reach, 0}};

  screen.platform.SetPenWidth(style.pen);
  screen.platform.PaintLine({line.PlaceOf(-reach - 0.5F), line.PlaceOf(reach + 0.5F), kBody});
  for (int halves = -2 * reach; halves <= 2 * reach; ++halves) {
    DrawTick(screen, line.PlaceOf(halves / 2.0F), 30);
  }
  for (int number = -reach; number <= reach; ++number) {
    const Point under_tick{number < 0 ? -24.0F : -12.0F, 34};
    style.write_number(screen, line.PlaceOf(number) + under_tick, NumberText(number));
  }
  for (int number = -reach; number <= reach; ++number) {
    DrawTick(screen, line.PlaceOf(number), 50);
  }
  screen.platform.SetPenWidth(kPenAfterwards);
  return line;
}

Point PlotDot(Screen& screen, const NumberLine& line, float value, Colour colour) {
  const Point centre = line.PlaceOf(value);
  screen.platform.SetPenWidth(kPlottingPen);
  DrawDot(screen, centre, 10, colour);
  screen.platform.SetPenWidth(kPenAfterwards);
  return centre;
}

}  // namespace tutor::quenby
