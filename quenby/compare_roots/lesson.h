#pragma once

#include "framework/text/screen.h"

namespace tutor::quenby {

// Lesson 4: which of two roots is the larger.
void LessonCompareRoots(Screen& screen);

}  // namespace tutor::quenby
