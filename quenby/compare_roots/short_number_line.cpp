#include "quenby/compare_roots/short_number_line.h"

#include <algorithm>

#include "framework/figures/dimension_arc.h"
#include "framework/text/characters.h"
#include "framework/text/formula.h"
#include "framework/text/label_text.h"

namespace tutor::quenby {
namespace {

void WriteNumber(Screen& screen, Point at, std::string_view number) {
  DrawLabelText(screen, at, kBody, number);
}

// A root sign counts as a glyph; the mark that ends its overline does not.
float CountGlyphs(std::string_view label) {
  return std::ranges::count_if(Decode(label), [](char32_t mark) { return mark != U'ﾝ'; });
}

void LabelDot(Screen& screen, Point dot, std::string_view label, Colour colour,
              float rise = kPointLabelRise) {
  DrawFormula(screen, dot - Point{22 * CountGlyphs(label), rise}, colour, label);
}

}  // namespace

NumberLine DrawNumberLineMinus2To2(Screen& screen, Point minus_two) {
  return DrawNumberLine(screen, minus_two, {.reach = 2, .pen = 4, .write_number = WriteNumber});
}

void PlotTwoPointsOnLine(Screen& screen, const NumberLine& line, const LabelledValue& first,
                         const LabelledValue& second) {
  const Point first_dot = PlotDot(screen, line, first.value, kGreen);
  const Point second_dot = PlotDot(screen, line, second.value, kNote);
  LabelDot(screen, first_dot, first.label, kGreen);
  LabelDot(screen, second_dot, second.label, kNote, kPointLabelRise + 55);
}

void PlotPointWithArcFromZero(Screen& screen, const NumberLine& line, const LabelledValue& point,
                              Colour colour) {
  const Point dot = PlotDot(screen, line, point.value, colour);
  LabelDot(screen, dot, point.label, colour);
  const ScopedPenWidth pen(screen.platform, kPlottingPen);
  DrawDimensionArc(screen, {.from = line.zero,
                            .to = dot,
                            .side = point.value > 0 ? ArcSide::kRight : ArcSide::kLeft,
                            .height = 32,
                            .dot_step = 1,
                            .dot_colour = kNote});
}

}  // namespace tutor::quenby
