#pragma once

#include <optional>
#include <string>

#include "framework/figures/coordinate_plane.h"

// What is drawn on a coordinate plane, given in the units of its axes. Names are formula mark-up
// and may be empty. Discs and dots grow with the pen in force.

namespace tutor {

struct GraphPoint {
  float x = 0;
  float y = 0;
  float radius = 0;  // In pixels.
  Colour colour = kBody;
  std::string name;
  Point name_nudge;
};

// Draws a disc, even off the plane, with its name above it. Returns the centre's place on the page.
Point PlotGraphPoint(Screen& screen, const CoordinatePlane& plane, const GraphPoint& point);

enum class GraphKind {
  kInverseProportion,  // y = a / x
  kParabola,           // y = ax²
  kLine,               // y = ax + b
  kEquation,           // ax + by = c, which is upright when b is 0
};

struct FunctionGraph {
  GraphKind kind = GraphKind::kLine;
  float a = 0;
  float b = 0;
  float c = 0;
  // The first and the last x, or the y of an upright line's ends. The whole axis if left out.
  std::optional<AxisRange> range;
  Colour colour = kBody;
  std::string name;
  Point name_nudge;
  Point spare_name_place;  // For the name of a curve that misses the plane.
};

// Draws what lies within the plane's height and names the graph at its end. Returns the place
// behind the name. An equation with neither x nor y raises a RuntimeError.
Point DrawFunctionGraph(Screen& screen, const CoordinatePlane& plane, const FunctionGraph& graph);

}  // namespace tutor
