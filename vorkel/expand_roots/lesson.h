#pragma once

#include "framework/lesson/dice.h"
#include "framework/text/screen.h"

namespace tutor::vorkel {

// Lesson 6: the distributive law and the multiplication formulas, with square roots.
void LessonExpandRoots(Screen& screen, LastPick& last_pick);

}  // namespace tutor::vorkel
