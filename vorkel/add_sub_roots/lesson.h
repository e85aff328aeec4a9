#pragma once

#include "framework/text/screen.h"

namespace tutor::vorkel {

// Lesson 5: adding and subtracting square roots.
void LessonAddSubRoots(Screen& screen);

}  // namespace tutor::vorkel
