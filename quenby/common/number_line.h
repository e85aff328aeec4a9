#pragma once

#include <string_view>

#include "framework/text/screen.h"

namespace tutor::quenby {

// A level number line as it stands on the page.
struct NumberLine {
  static constexpr float kUnit = 90;

  Point zero;

  constexpr Point PlaceOf(float value) const { return zero + Point{kUnit * value, 0}; }
};

struct NumberLineStyle {
  int reach = 0;  // The scale runs from −reach to reach.
  int pen = 0;
  void (*write_number)(Screen&, Point at, std::string_view number) = nullptr;
};

struct LabelledValue {
  float value = 0;
  std::string_view label;  // Formula mark-up.
};

// The pen width of whatever marks a point.
constexpr int kPlottingPen = 4;
// How far above the line the label of a point has its top.
constexpr float kPointLabelRise = 70;

// Draws a tick at every half unit, and a longer one with its number at every whole unit. `lowest`
// is the place of the first tick. Leaves the pen width at 2.
NumberLine DrawNumberLine(Screen& screen, Point lowest, const NumberLineStyle& style);

// Marks a value with a dot, and returns the dot's centre. Leaves the pen width at 2.
Point PlotDot(Screen& screen, const NumberLine& line, float value, Colour colour);

}  // namespace tutor::quenby
