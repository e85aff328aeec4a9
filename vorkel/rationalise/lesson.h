#pragma once

#include "framework/text/screen.h"

namespace tutor::vorkel {

// Lesson 3: rationalising a denominator, and approximate values of square roots.
void LessonRationalise(Screen& screen);

}  // namespace tutor::vorkel
