#include "framework/figures/figure_frame.h"

#include <cmath>

#include "framework/figures/checked_numbers.h"

namespace tutor {
namespace {

void DrawGraphPaper(Platform& platform, const FigureFrame& frame, const FrameLayout& layout) {
  const auto rule = [&](float cells, Line line) {
    const bool thick = IsThickLine(cells);
    const ScopedPenWidth pen(platform, thick ? kThickLinePen : kThinLinePen);
    platform.PaintLine({line.from, line.to, thick ? kSilver : line.colour});
  };
  for (const float column : Steps(0, layout.columns)) {
    rule(column, frame.UprightLine(column, layout.grid));
  }
  for (const float row : Steps(0, layout.rows)) {
    rule(row, frame.LevelLine(row, layout.grid));
  }
}

}  // namespace

FigureFrame SetFigureFrame(Screen& screen, const FrameLayout& layout) {
  const Rect bounds =
      RectAt(layout.corner, {layout.cell * layout.columns, layout.cell * layout.rows});
  const FigureFrame frame{
      .bounds = bounds, .origin = {bounds.from.x, bounds.to.y}, .cell = layout.cell};
  if (layout.grid != kPaper) {
    DrawGraphPaper(screen.platform, frame, layout);
  }
  return frame;
}

bool IsThickLine(float cells) { return std::fmod(std::round(cells), 5.0F) == 0; }

}  // namespace tutor
