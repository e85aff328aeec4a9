#include "framework/figures/rounding_number_line.h"

#include "framework/figures/figure_frame.h"
#include "framework/text/label_text.h"

namespace tutor {

RoundingPoints DrawRoundingNumberLine(Screen& screen, Point corner,
                                      const std::array<std::string, 5>& labels) {
  const FigureFrame frame =
      SetFigureFrame(screen, {.corner = corner, .columns = 6, .rows = 2, .cell = 100});
  screen.platform.PaintLine(frame.LevelLine(1, kBody));
  int tick = 0;
  for (const std::string& label : labels) {
    const Point foot = frame.At(++tick, 0.75F);
    screen.platform.PaintLine({.from = frame.At(tick, 1.25F), .to = foot});
    DrawLabelText(screen, foot - Point{MeasureLabelText(label) / 2, 0}, kEmphasis, label);
  }
  return {.lower_bound = frame.At(2, 1), .value = frame.At(3, 1), .upper_bound = frame.At(4, 1)};
}

}  // namespace tutor
