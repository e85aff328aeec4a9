#pragma once

#include "framework/text/screen.h"

// Both items write on the figure that the lesson opens with, and erase nothing.

namespace tutor::quenby {

// ① 面積
void ShowIntroSquareAreas(Screen& screen);
// ② 1辺の長さ
void ShowIntroSquareSides(Screen& screen);

}  // namespace tutor::quenby
