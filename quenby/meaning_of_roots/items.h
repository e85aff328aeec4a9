#pragma once

#include "framework/text/screen.h"

namespace tutor::quenby {

// ① 例1: the definition, and drills on the roots of squares.
void ShowRootsExample1(Screen& screen);
// ② 問1: answers for the textbook.
void ShowQuestion1Answers(Screen& screen);
// ③ 例２: the root sign, and drills on roots that need it.
void ShowRootsExample2(Screen& screen);
// ④ 問３: a drill on both kinds, the square of a root, and what may stand under the sign.
void ShowQuestion3Practice(Screen& screen);
// ⑤ 例３: roots that can be written without the sign.
void ShowRootsExample3(Screen& screen);
// ⑥ 説明１: the summary.
void ShowRootsExplanation1(Screen& screen);
// ⑦ 問５: answers for the textbook.
void ShowQuestion5Answers(Screen& screen);

}  // namespace tutor::quenby
