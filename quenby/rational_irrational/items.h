#pragma once

#include "framework/text/screen.h"

namespace tutor::quenby {

// ①説明: the two kinds of number, with examples.
void ShowRationalIrrationalDefinitions(Screen& screen);
// ②課題: which of five numbers are rational.
void ShowRationalityTask(Screen& screen);
// ③問1: the answers to the textbook's question.
void ShowRationalQuestion1Answers(Screen& screen);
// ④数分類: the kinds of number as boxes within boxes.
void ShowNumberClassification(Screen& screen);
// ⑤数直線例: numbers of both kinds on the number line.
void ShowNumberLineTask(Screen& screen);
// ⑥循環小数: finite, infinite and recurring decimals, and 0.3535… as a fraction.
void ShowRecurringDecimals(Screen& screen);

}  // namespace tutor::quenby
