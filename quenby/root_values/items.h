#pragma once

#include "framework/text/screen.h"

namespace tutor::quenby {

// ① 小数の位: drills on reading a decimal place off two bounds.
void DecimalPlaceDrills(Screen& screen);
// ② √2整数: the integer part of √2, from the areas of squares that the pupil types.
void ShowRoot2IntegerPartTask(Screen& screen);
// ③ 1位: √2 to one decimal place, from a table of squares.
void ShowFirstDecimalPlaceTask(Screen& screen);
// ④ 2位: the same to two places.
void ShowSecondDecimalPlaceTask(Screen& screen);
// ⑤ まとめ: how the digits are found, and that they never end.
void ShowRootValuesSummary(Screen& screen);
// ⑥ 問2,3: the answers to the textbook's questions.
void ShowRootValuesQuestion2And3Answers(Screen& screen);
// ⑦ 整数部分例: the integer part of √20.
void ShowIntegerPartExample(Screen& screen);
// ⑧ 練習: a drill on the integer part of a root.
void IntegerPartDrill(Screen& screen);
// ⑨ 問題例: the whole numbers x with 3 < √x < 4.
void ShowRangeExample3(Screen& screen);
// ⑩ 問題例: the whole numbers x with √10 < x < √50.
void ShowRangeExample4(Screen& screen);

}  // namespace tutor::quenby
