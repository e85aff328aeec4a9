#pragma once

#include "framework/text/screen.h"

namespace tutor::vorkel {

// Lesson 7: the practice problems on sums and expansions, whose answers are not included.
void LessonPracticeAddExpand(Screen& screen);

}  // namespace tutor::vorkel
