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

void PlotPoint(Screen& screen, const NumberLine& line, const LabelledValue& point, Colour colour,
               float label_rise = kPointLabelRise) {
  const Point dot = PlotDot(screen, line, point.value, colour);
  DrawFormula(screen, dot - Point{22 * CountGlyphs(point.label), label_rise}, colour, point.label);
}

}  // namespace

NumberLine DrawNumberLineMinus2To2(Screen& screen, Point minus_two) {
  return DrawNumberLine(screen, minus_two, {.reach = 2, .pen = 4, .write_number = WriteNumber});
}

void PlotTwoPointsOnLine(Screen& screen, const NumberLine& line, const LabelledValue& first,
                         const LabelledValue& second) {
  PlotPoint(screen, line, first, kGreen);
  PlotPoint(screen, line, second, kNote, kPointLabelRise + 55);
}

void PlotPointWithArcFromZero(Screen& screen, const NumberLine& line, const LabelledValue& point,
                              Colour colour) {
  PlotPoint(screen, line, point, colour);
  const ScopedPenWidth pen(screen.platform, kPlottingPen);
  DrawDimensionArc(screen, {.from = line.zero,
                            .to = line.PlaceOf(point.value),
                            .side = point.value > 0 ? ArcSide::kRight : ArcSide::kLeft,
                            .height = 32,
                            .dot_step = 1,
                            .dot_colour = kNote});
}

}  // namespace tutor::quenby
