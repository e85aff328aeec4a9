#include <cmath>
#include <string>

#include "framework/lesson/vocabulary.h"
#include "quenby/common/number_line.h"
#include "quenby/rational_irrational/items.h"

namespace tutor::quenby {
namespace {

// In the font that the last formula has left.
void WriteNumber(Screen& screen, Point at, std::string_view number) {
  screen.platform.PaintText(
      {.at = at, .magnification = {3, 4}, .colour = kBody, .text = std::string(number)});
}

NumberLine DrawNumberLineMinus4To4(Screen& screen, Point minus_four) {
  return DrawNumberLine(screen, minus_four, {.reach = 4, .pen = 5, .write_number = WriteNumber});
}

// The label is centred on the dot, with its top `drop` below the line.
void PlotPoint(Screen& screen, const NumberLine& line, const LabelledValue& point, Colour colour,
               float drop) {
  const Point dot = PlotDot(screen, line, point.value, colour);
  const float width = MeasureFormula(screen, point.label);
  DrawFormula(screen, dot + Point{-width / 2, drop}, colour, point.label);
}

void PlotPointLabelBelow(Screen& screen, const NumberLine& line, const LabelledValue& point) {
  PlotPoint(screen, line, point, kEmphasis, 115);
}

void PlotPointLabelAbove(Screen& screen, const NumberLine& line, const LabelledValue& point) {
  PlotPoint(screen, line, point, kNote, -kPointLabelRise);
}

}  // namespace

void ShowNumberLineTask(Screen& screen) {
  using Values = std::initializer_list<LabelledValue>;
  const Values rationals{{-3.6F, "-3.6"}, {-2.5F, "-ﾀ5/2ﾀ"}, {5.0F / 3, "ﾀ5/3ﾀ"}};
  const Values irrationals{{-std::sqrt(2.0F), "-!2ﾝ"},
                           {std::sqrt(5.0F), "!5ﾝ"},
                           {3.14F, "π"},
                           {std::sqrt(0.5F), "!0.5ﾝ"}};

  TextCursor page = NewPage(screen, kNarrowShortPage);
  page.At(44, 30).Write(kBody, "課2　次の数に対応する点を数直線上に表してみよう。");
  page.At(88, 110).Write(kBody, "-3.6,-ﾀ5/2ﾀ,ﾀ5/3ﾀ,-!2ﾝ,!5ﾝ,π,!0.5ﾝ");
  const NumberLine line = DrawNumberLineMinus4To4(screen, {132, 360});
  for (const LabelledValue& point : rationals) {
    page.WaitForKey();
    PlotPointLabelBelow(screen, line, point);
  }
  for (const LabelledValue& point : irrationals) {
    page.WaitForKey();
    PlotPointLabelAbove(screen, line, point);
  }
}

}  // namespace tutor::quenby
