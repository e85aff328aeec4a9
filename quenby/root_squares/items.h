#pragma once

#include "framework/text/screen.h"

namespace tutor::quenby {

// ① 練習１: the values of roots such as -√49.
void RootSquaresPractice1(Screen& screen);
// ② 練習２: the root of a square, in two steps.
void RootSquaresPractice2(Screen& screen);
// ③ 練習３: the square of a root.
void RootSquaresPractice3(Screen& screen);

}  // namespace tutor::quenby
