#pragma once

#include "framework/text/screen.h"

namespace tutor::quenby {

// Lesson 5: the answers to the textbook's practice set on the lessons so far.
void LessonPracticeBasics(Screen& screen);

}  // namespace tutor::quenby
