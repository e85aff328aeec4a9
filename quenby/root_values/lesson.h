#pragma once

#include "framework/text/screen.h"

namespace tutor::quenby {

// Lesson 6: the integer part and the decimal places of a root, found by squaring.
void LessonRootValues(Screen& screen);

}  // namespace tutor::quenby
