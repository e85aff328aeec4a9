#pragma once

#include <string_view>

#include "framework/text/formula_pen.h"

namespace tutor {

// Draws "numerator/denominator" as a built-up fraction and moves the pen behind it. A text without
// "/" is all denominator.
void DrawFraction(FormulaPen& pen, std::u32string_view fraction);

}  // namespace tutor
