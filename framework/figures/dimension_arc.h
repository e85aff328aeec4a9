#pragma once

#include <string>

#include "framework/figures/angle_label.h"

namespace tutor {

// A side of the way from one point to another, as seen on the screen. Going from left to right,
// kLeft is above and kRight below; going down, kRight is the left of the page.
enum class ArcSide { kLeft, kRight };

struct DimensionArc {
  Point from;
  Point to;
  ArcSide side = ArcSide::kRight;
  // In pixels; 0 is a dotted straight line. A height between 0 and 16 counts in units of 16 pixels,
  // so a lower arch than that is asked for with a minus sign.
  float height = 16;
  float dot_step = 3;  // Degrees of the half-ellipse from dot to dot.
  Colour dot_colour = kBody;
  std::string label;  // Formula mark-up; may be empty.
  Colour label_colour = kBody;
  Point label_nudge;
  LabelStyle label_style = LabelStyle::kFormula;
};

// Shows a length as a dotted half-ellipse with a label outside its apex, and returns the apex. The
// dots are as thick as the pen. Equal ends and a dot step of 0 raise a RuntimeError.
Point DrawDimensionArc(Screen& screen, const DimensionArc& arc);

}  // namespace tutor
