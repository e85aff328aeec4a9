#pragma once

#include "framework/text/screen.h"

namespace tutor::quenby {

// Lesson 3: the root of a square and the square of a root.
void LessonRootSquares(Screen& screen);

}  // namespace tutor::quenby
