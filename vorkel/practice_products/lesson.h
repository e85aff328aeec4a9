#pragma once

#include "framework/text/screen.h"

namespace tutor::vorkel {

// Lesson 4: the answers to the practice problems on products, quotients and rationalising.
void LessonPracticeProducts(Screen& screen);

}  // namespace tutor::vorkel
