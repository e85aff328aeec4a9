#include "quenby/root_values/three_squares.h"

#include <algorithm>
#include <array>

#include "framework/figures/dimension_arc.h"
#include "framework/text/formula.h"
#include "framework/text/formula_box.h"

namespace tutor::quenby {
namespace {

constexpr Point kCommonCorner{792, 470};
// Both begin left of the label under the small square: the first of √1, the second of any label.
constexpr Rect kShortLabelsArea{{848, 100}, {1408, 980}};
constexpr Rect kFigureArea{{720, 30}, {2112, 1330}};

struct SquareLook {
  SquareLabels ThreeSquares::*labels;
  float side;
  Colour border;
  Colour fill;
  Colour ink;  // Of the arc and both labels.
  float arc_height;
  float dot_step;
  Point side_nudge;
  Point area_place;
};

// clang-format off
constexpr std::array<SquareLook, 3> kSquares{{
  // labels               side border     fill       ink        arc dots nudge     area
  {&ThreeSquares::small,  176, kNote,     kPaleBlue, kBody,     16, 6,   {0, -50},  {858, 338}},
  {&ThreeSquares::middle, 308, kBody,     kPaper,    kAnswer,   50, 4,   {40, -50}, {1012, 206}},
  {&ThreeSquares::big,    440, kEmphasis, kYellow,   kEmphasis, 80, 2,   {50, 10},  {1144, 74}},
}};
// clang-format on

void DrawSquare(Screen& screen, const SquareLook& square) {
  const BoxStyle box{
      .size = {square.side, square.side}, .border = square.border, .fill = square.fill};
  DrawFormulaInBox(screen, kCommonCorner - Point{0, square.side}, box, "");
}

void DrawSide(Screen& screen, const SquareLook& square, const std::string& label) {
  DrawDimensionArc(screen, {.from = kCommonCorner,
                            .to = kCommonCorner + Point{square.side, 0},
                            .height = square.arc_height,
                            .dot_step = square.dot_step,
                            .dot_colour = square.ink,
                            .label = label,
                            .label_colour = square.ink,
                            .label_nudge = square.side_nudge});
}

// An area too long for the rest of the page starts further left.
void DrawArea(Screen& screen, const SquareLook& square, const std::string& label) {
  const float x = std::min(square.area_place.x, kVisiblePage.width - MeasureFormula(screen, label));
  DrawFormula(screen, {x, square.area_place.y}, square.ink, label);
}

}  // namespace

void DrawThreeNestedSquares(Screen& screen, const ThreeSquares& labels) {
  Erase(screen, kShortLabelsArea);
  std::for_each(kSquares.rbegin(), kSquares.rend(),
                [&screen](const SquareLook& square) { DrawSquare(screen, square); });
  for (const SquareLook& square : kSquares) {
    DrawSide(screen, square, (labels.*square.labels).side);
  }
  for (const SquareLook& square : kSquares) {
    DrawArea(screen, square, (labels.*square.labels).area);
  }
}

void EraseThreeNestedSquares(Screen& screen) { Erase(screen, kFigureArea); }

}  // namespace tutor::quenby
