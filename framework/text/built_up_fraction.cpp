#include "framework/text/built_up_fraction.h"

#include <algorithm>

#include "framework/text/formula_run.h"
#include "framework/text/root_sign.h"

namespace tutor {
namespace {

constexpr int kBarPenWidth = 4;
// Below the top of the line.
constexpr float kNumeratorDrop = -10;
constexpr float kBarDrop = 25;
constexpr float kDenominatorDrop = 28;
// Lets an overline or an exponent clear the bar.
constexpr float kHeadroom = 8;

bool HoldsAnyOf(std::u32string_view text, std::u32string_view marks) {
  return text.find_first_of(marks) != std::u32string_view::npos;
}

float MeasurePart(Screen& screen, std::u32string_view part) {
  FormulaPen pen{.screen = screen, .in_fraction = true, .measuring = true};
  if (!part.empty()) {
    DrawFormulaRun(pen, part);
  }
  return pen.at.x;
}

void DrawPart(FormulaPen pen, Point offset, std::u32string_view part) {
  pen.at = pen.at + offset;
  pen.in_fraction = true;
  DrawFormulaRun(pen, part);
}

}  // namespace

void DrawFraction(FormulaPen& pen, std::u32string_view fraction) {
  const std::size_t slash = fraction.find(U'/');
  const bool divided = slash != std::u32string_view::npos;
  const std::u32string_view numerator = fraction.substr(0, divided ? slash : 0);
  const std::u32string_view denominator = fraction.substr(divided ? slash + 1 : 0);

  const float numerator_width = MeasurePart(pen.screen, numerator);
  const float denominator_width = MeasurePart(pen.screen, denominator);
  const float width = std::max(numerator_width, denominator_width);

  pen.Rule(pen.at + Point{0, kBarDrop}, pen.at + Point{width, kBarDrop}, kBarPenWidth);
  if (pen.screen.formula.hroot == OpenRoot::kTall) {
    DrawOverline(pen, pen.at.x, pen.at.x + width);
  }

  const float drop = kDenominatorDrop + (HoldsAnyOf(denominator, U"√^") ? kHeadroom : 0) +
                     (HoldsAnyOf(fraction, U"!√") ? kHeadroom : 0);
  pen.screen.formula.tbboyaky = pen.at.y + drop;
  DrawPart(pen, {(width - denominator_width) / 2, drop}, denominator);
  DrawPart(pen, {(width - numerator_width) / 2, kNumeratorDrop}, numerator);
  pen.at.x += width;
}

}  // namespace tutor
