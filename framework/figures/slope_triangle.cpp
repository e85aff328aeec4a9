#include "framework/figures/slope_triangle.h"

#include "framework/arithmetic/number_text.h"
#include "framework/figures/arrow.h"
#include "framework/figures/checked_numbers.h"
#include "framework/text/formula.h"

namespace tutor {
namespace {

constexpr int kArrowPen = 4;
constexpr Colour kRunColour = kNote;
constexpr Colour kRiseColour = kEmphasis;

// Inside the triangle, so above the arrow when the graph rises.
void DrawRunLabel(Screen& screen, const Segment& graph, std::string_view run) {
  const bool rises = graph.to.y < graph.from.y;
  const Point at{graph.Midpoint().x - 14, rises ? graph.from.y - 44 : graph.from.y};
  DrawFormula(screen, at, kRunColour, run);
}

void DrawRiseLabel(Screen& screen, const Segment& graph, std::string_view rise) {
  DrawFormula(screen, {graph.to.x, graph.Midpoint().y - 16}, kRiseColour, rise);
}

}  // namespace

SlopeTexts DrawSlopeTriangle(Screen& screen, const SlopeTriangle& triangle) {
  const Segment graph = triangle.first.x > triangle.second.x
                            ? Segment{triangle.second, triangle.first}
                            : Segment{triangle.first, triangle.second};
  const Point corner{graph.to.x, graph.from.y};
  screen.platform.SetPenWidth(kArrowPen);
  DrawArrow(screen, {.from = graph.from, .to = corner, .colour = kRunColour});
  DrawArrow(screen, {.from = corner, .to = graph.to, .colour = kRiseColour});

  const auto in_cells = [&](float pixels) { return Quotient(pixels, triangle.cell); };
  SlopeTexts texts{NumberText(in_cells(graph.Way().x)), DecimalText(in_cells(-graph.Way().y))};
  if (triangle.label_run) {
    DrawRunLabel(screen, graph, texts.run);
  }
  if (triangle.label_rise) {
    DrawRiseLabel(screen, graph, texts.rise);
  }
  return texts;
}

}  // namespace tutor
