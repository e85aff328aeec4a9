#pragma once

#include "framework/text/screen.h"

namespace tutor::quenby {

// Lesson 2: what a square root is, and the root sign.
void LessonMeaningOfRoots(Screen& screen);

}  // namespace tutor::quenby
