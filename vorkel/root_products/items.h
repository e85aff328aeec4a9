#pragma once

#include "framework/text/screen.h"

namespace tutor::vorkel {

// ① 2乗: five drills in a row, from √b×√b to √ab÷√b.
void RootProductsTask1Drills(Screen& screen);
// ② 積: why √2×√3 = √6, by the area of a square.
void RootProductFigure(Screen& screen);
// ③ 商: why √2/√3 = √(2/3), by the area of a square.
void RootQuotientFigure(Screen& screen);
// ④ まとめ: the four rules.
void RootProductsSummary(Screen& screen);
// ⑤ 例1: seven worked examples and the points to watch.
void RootProductsExample1(Screen& screen);
// ⑥ 問2: the answers of the textbook's question 2.
void RootProductsQuestion2Answers(Screen& screen);
// ⑦ √k: a drill on a√b = √k, and the example that explains it.
void RootProductsTask4Drill(Screen& screen);
// ⑧ 問3: the answers of the textbook's question 3.
void RootProductsQuestion3Answers(Screen& screen);

}  // namespace tutor::vorkel
