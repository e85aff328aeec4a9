#pragma once

#include "framework/text/formula_pen.h"

namespace tutor {

// Draws a root sign, moves the pen behind it and opens its overline.
void DrawRootSign(FormulaPen& pen, OpenRoot kind);

// Draws the overline of the open root from one x to another, over the pen's line.
void DrawOverline(const FormulaPen& pen, float from_x, float to_x);

}  // namespace tutor
