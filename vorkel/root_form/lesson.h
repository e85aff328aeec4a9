#pragma once

#include "framework/text/screen.h"

namespace tutor::vorkel {

// Lesson 2: the form a√b, and products made easier by it.
void LessonRootForm(Screen& screen);

}  // namespace tutor::vorkel
