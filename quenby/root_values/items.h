#pragma once

#include "framework/text/screen.h"

namespace tutor::quenby {

// ① 小数の位
void DecimalPlaceDrills(Screen& screen);
// ② √2整数
void ShowRoot2IntegerPartTask(Screen& screen);
// ③ 1位
void ShowFirstDecimalPlaceTask(Screen& screen);
// ④ 2位
void ShowSecondDecimalPlaceTask(Screen& screen);
// ⑤ まとめ
void ShowRootValuesSummary(Screen& screen);
// ⑥ 問2,3
void ShowRootValuesQuestion2And3Answers(Screen& screen);
// ⑦ 整数部分例
void ShowIntegerPartExample(Screen& screen);
// ⑧ 練習
void IntegerPartDrill(Screen& screen);
// ⑨ 問題例
void ShowRangeExample3(Screen& screen);
// ⑩ 問題例
void ShowRangeExample4(Screen& screen);

}  // namespace tutor::quenby
