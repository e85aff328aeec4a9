#include "framework/figures/column_calculation.h"

#include <algorithm>

#include "framework/text/formula.h"

namespace tutor {
namespace {

constexpr float kRuleIndent = 27;  // Behind the operator, under the bracket.
constexpr float kRowIndent = 54;   // Behind the bracket.
constexpr float kOperatorDrop = 6;
constexpr float kRuleOverhang = 3;
constexpr int kRulePen = 3;

}  // namespace

Point DrawColumnCalculation(Screen& screen, const ColumnCalculation& calculation) {
  const float upper_width = MeasureFormula(screen, calculation.upper_row);
  const float lower_width = MeasureFormula(screen, calculation.lower_row);
  const Point at = calculation.at;
  const Colour colour = calculation.colour;
  const Point lower_start = at + Point{kRowIndent, calculation.row_distance};

  DrawFormula(screen, at + Point{kRowIndent, 0}, colour, calculation.upper_row);
  const Point bracket =
      DrawFormula(screen, {at.x, lower_start.y + kOperatorDrop}, colour, calculation.operation);
  DrawFormula(screen, bracket, colour, ")");
  DrawFormula(screen, lower_start, colour, calculation.lower_row);

  const float rule_y = lower_start.y + calculation.row_distance;
  const float rule_end = lower_start.x + std::max(upper_width, lower_width) + kRuleOverhang;
  const ScopedPenWidth pen(screen.platform, kRulePen);
  screen.platform.PaintLine({.from = {at.x + kRuleIndent, rule_y},
                             .to = {rule_end, rule_y},
                             .colour = calculation.rule_colour});
  return lower_start;
}

}  // namespace tutor
