#pragma once

#include "framework/lesson/dice.h"
#include "framework/text/screen.h"

namespace tutor::quenby {

// ① 近似値: what an approximate value and its error are.
void ShowApproximateValueAndError(Screen& screen);
// ② 範囲: a drill on the range of the numbers that round to a whole number.
void RoundingRangeDrill(Screen& screen, LastPick& last_pick);
// ③ 問１: the answer of the textbook's question 1, the range of the numbers that round to 1.6.
void ShowApproximationsQuestion1Answer(Screen& screen);
// ④ 有効数字: significant figures, with two examples.
void ShowSignificantFigures(Screen& screen);
// ⑤ 問2: the answers of the textbook's question 2.
void ShowApproximationsQuestion2Answers(Screen& screen);

}  // namespace tutor::quenby
