#pragma once

#include "framework/text/screen.h"

namespace tutor::quenby {

// 平方根の大小: which of two roots is the larger.
void LessonCompareRoots(Screen& screen);

}  // namespace tutor::quenby
