#pragma once

#include "framework/text/screen.h"

namespace tutor::quenby {

// ① 解答
void ShowPracticeBasicsAnswers(Screen& screen);

}  // namespace tutor::quenby
