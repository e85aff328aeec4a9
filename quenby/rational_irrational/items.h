#pragma once

#include "framework/text/screen.h"

namespace tutor::quenby {

// ① 説明: the two kinds of number, with examples.
void ShowRationalIrrationalDefinitions(Screen& screen);
// ② 課題: which of five numbers are rational.
void ShowRationalityTask(Screen& screen);
// ③ 問1: the answers to the textbook's question.
void ShowRationalQuestion1Answers(Screen& screen);
// ④ 数分類: the kinds of number as boxes within boxes.
void ShowNumberClassification(Screen& screen);
// ⑤ 数直線例: numbers of both kinds on the number line.
void ShowNumberLineTask(Screen& screen);
// ⑥ 循環小数: finite, infinite and recurring decimals, and 0.3535… as a fraction.
void ShowRecurringDecimals(Screen& screen);

}  // namespace tutor::quenby
