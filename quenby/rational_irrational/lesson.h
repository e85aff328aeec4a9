#pragma once

#include "framework/text/screen.h"

namespace tutor::quenby {

// Lesson 7: rational numbers, which can be written as a fraction, and irrational ones.
void LessonRationalIrrational(Screen& screen);

}  // namespace tutor::quenby
