#pragma once

#include "framework/text/screen.h"

namespace tutor::vorkel {

// ① 解答: products and quotients.
void ShowPracticeProductsAnswers1(Screen& screen);
// ② 解答: rationalising.
void ShowPracticeProductsAnswers2(Screen& screen);

}  // namespace tutor::vorkel
