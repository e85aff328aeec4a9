#pragma once

#include <string_view>

#include "framework/text/formula_pen.h"

namespace tutor {

// Draws mark-up that holds no fraction and no tall root, and moves the pen behind it.
void DrawFormulaRun(FormulaPen& pen, std::u32string_view run);

}  // namespace tutor
