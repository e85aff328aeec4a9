#pragma once

#include "framework/lesson/dice.h"
#include "framework/text/screen.h"

namespace tutor::quenby {

// Lesson 8: true and approximate values, errors, rounding ranges and significant figures.
void LessonApproximations(Screen& screen, LastPick& last_pick);

}  // namespace tutor::quenby
