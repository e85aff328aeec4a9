#pragma once

#include "framework/text/screen.h"

namespace tutor::vorkel {

// Lesson 1: products and quotients of square roots, and the way from a√b to √k.
void LessonRootProducts(Screen& screen);

}  // namespace tutor::vorkel
