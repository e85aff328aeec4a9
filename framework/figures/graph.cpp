#include "framework/figures/graph.h"

#include "framework/figures/checked_numbers.h"
#include "framework/text/formula.h"

namespace tutor {
namespace {

constexpr int kCurveSteps = 5000;
constexpr float kCurveDotRadius = 1;
constexpr float kJustPastZero = 0.002F;
constexpr int kUprightLinePen = 5;
constexpr Point kPointNameOffset{-20, -40};
constexpr Point kUprightLineNameOffset{10, 0};

float ValueAt(const FunctionGraph& graph, float x) {
  switch (graph.kind) {
    case GraphKind::kInverseProportion:
      return graph.a / x;
    case GraphKind::kParabola:
      return graph.a * x * x;
    case GraphKind::kEquation:
      return -graph.a / graph.b * x + graph.c / graph.b;
    case GraphKind::kLine:
      break;
  }
  return graph.a * x + graph.b;
}

// The dots are not joined, so nothing crosses the gap of y = a / x. Returns the last one drawn.
std::optional<Point> PlotFunctionCurve(Screen& screen, const CoordinatePlane& plane,
                                       const FunctionGraph& graph) {
  const AxisRange range = graph.range.value_or(plane.x.range);
  const float step = (range.to - range.from) / kCurveSteps;
  const bool avoids_zero =
      graph.kind == GraphKind::kInverseProportion || graph.kind == GraphKind::kParabola;
  const Rect& bounds = plane.frame.bounds;

  std::optional<Point> last_dot;
  float x = avoids_zero && range.from == 0 ? kJustPastZero : range.from;
  for (int taken = 0; taken <= kCurveSteps; ++taken) {
    const Point dot = plane.At(x, ValueAt(graph, x));
    if (dot.y >= bounds.from.y && dot.y <= bounds.to.y) {
      DrawDot(screen, dot, kCurveDotRadius, graph.colour);
      last_dot = dot;
    }
    x += step;
    if (avoids_zero && x == 0) {
      x += step;
    }
  }
  return last_dot;
}

// Returns the place for its name.
Point DrawVerticalGraphLine(Screen& screen, const CoordinatePlane& plane,
                            const FunctionGraph& graph) {
  const AxisRange range = graph.range.value_or(plane.y.range);
  const float x = Quotient(graph.c, graph.a);
  const Point end = plane.At(x, range.to);
  const ScopedPenWidth pen(screen.platform, kUprightLinePen);
  screen.platform.PaintLine({plane.At(x, range.from), end, graph.colour});
  return end + kUprightLineNameOffset;
}

}  // namespace

Point PlotGraphPoint(Screen& screen, const CoordinatePlane& plane, const GraphPoint& point) {
  const Point centre = plane.At(point.x, point.y);
  DrawDot(screen, centre, point.radius, point.colour);
  DrawFormula(screen, centre + kPointNameOffset + point.name_nudge, point.colour, point.name);
  return centre;
}

Point DrawFunctionGraph(Screen& screen, const CoordinatePlane& plane, const FunctionGraph& graph) {
  const bool upright = graph.kind == GraphKind::kEquation && graph.b == 0;
  const Point name_place =
      upright ? DrawVerticalGraphLine(screen, plane, graph)
              : PlotFunctionCurve(screen, plane, graph).value_or(graph.spare_name_place);
  return DrawFormula(screen, name_place + graph.name_nudge, graph.colour, graph.name);
}

}  // namespace tutor
