#pragma once

#include "framework/text/screen.h"

namespace tutor::quenby {

// Lesson 1: four squares on grids, of which two have a side that no known number measures.
void LessonIntroSquares(Screen& screen);

}  // namespace tutor::quenby
