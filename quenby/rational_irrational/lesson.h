#pragma once

#include "framework/text/screen.h"

namespace tutor::quenby {

// 7 有理数と無理数: numbers that can be written as a fraction, and numbers that cannot.
void LessonRationalIrrational(Screen& screen);

}  // namespace tutor::quenby
