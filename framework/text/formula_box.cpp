#include "framework/text/formula_box.h"

#include "framework/arithmetic/markup.h"
#include "framework/text/formula.h"

namespace tutor {
namespace {

constexpr float kLineHeight = 44;
constexpr float kFractionLineHeight = 50;
// Brings the upper formula to the middle when there is no lower one.
constexpr float kLoneLineDrop = 25;

float LineHeight(std::string_view markup) {
  return HoldsFraction(markup) ? kFractionLineHeight : kLineHeight;
}

// `left` is on the box's left edge, at the formula's top.
void DrawCentred(Screen& screen, Point left, const BoxStyle& box, std::string_view markup) {
  const float width = MeasureKeepingTallBrackets(screen, markup);
  DrawFormula(screen, left + Point{box.LeftMargin(width), 0}, box.text, markup);
}

}  // namespace

Point DrawFormulaInBox(Screen& screen, Point corner, const BoxStyle& box, std::string_view markup,
                       Point nudge) {
  DrawEmptyBox(screen, corner, box);
  const float top = TopMargin(box.size.height, LineHeight(markup));
  DrawCentred(screen, corner + Point{0, top} + nudge, box, markup);
  return corner + Point{box.size.width, 0};
}

Point DrawFormulaInBoxAtLine(Screen& screen, Point at, const BoxStyle& box,
                             std::string_view markup) {
  DrawEmptyBox(screen, at - Point{0, TopMargin(box.size.height, kLineHeight)}, box);
  DrawCentred(screen, at, box, markup);
  return at + Point{box.size.width, 0};
}

Point DrawTwoFormulasInBox(Screen& screen, Point corner, const BoxStyle& box,
                           std::string_view upper, std::string_view lower) {
  const float half = box.size.height / 2;
  const float upper_top = TopMargin(half, LineHeight(upper)) + (lower.empty() ? kLoneLineDrop : 0);
  const float lower_top = TopMargin(half, LineHeight(lower)) + LineHeight(lower);
  const bool tall_brackets = screen.formula.kakko;

  DrawEmptyBox(screen, corner, box);
  DrawCentred(screen, corner + Point{0, upper_top}, box, upper);
  screen.formula.kakko = tall_brackets;  // They are for both lines.
  DrawCentred(screen, corner + Point{0, lower_top}, box, lower);
  return corner + Point{box.size.width, 0};
}

}  // namespace tutor
