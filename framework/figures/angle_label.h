#pragma once

#include <string>

#include "framework/figures/angles.h"
#include "framework/text/screen.h"

namespace tutor {

// Which of DrawFormula and DrawLabelText writes a label.
enum class LabelStyle { kFormula, kLabelText };

struct FigureLabel {
  std::string text;  // Formula mark-up; may be empty.
  Colour colour = kBody;
  Point nudge;  // Moves the label from the place that the figure gives it.
  LabelStyle style = LabelStyle::kFormula;
};

// Sets a label on the bisector of an angle, just beyond the point that lies `distance` from the
// vertex. Returns where the next character would go.
Point DrawAngleLabel(Screen& screen, const Angle& angle, float distance, const FigureLabel& label);

}  // namespace tutor
