#pragma once

#include "framework/text/screen.h"

namespace tutor::quenby {

// 練習問題: the answers to the textbook's practice set on the lessons so far.
void LessonPracticeBasics(Screen& screen);

}  // namespace tutor::quenby
