#pragma once

#include "framework/text/screen.h"

namespace tutor::vorkel {

// ① 基本: why √4 + √9 is not √13.
void ShowRootSumPitfall(Screen& screen);
// ② 基本: √3 + √3 as the side of a square.
void ShowLikeRootSum(Screen& screen);
// ③ 基本: two multiples of one root.
void LikeTermsDrill(Screen& screen);
// ④ 基本: multiples of a root mixed with whole numbers, then with multiples of another root.
void MixedTermsDrill(Screen& screen);
// ⑤ 問1
void ShowAddSubAnswers1(Screen& screen);
// ⑥ 課5: roots that are alike once they have the form a√b.
void SquareMultiplesDrill(Screen& screen);
// ⑦ 問2
void ShowAddSubAnswers2(Screen& screen);
// ⑧ 課6: terms that are alike once a denominator is rationalised.
void RationaliseSumDrill(Screen& screen);
// ⑨ 問3
void ShowAddSubAnswers3(Screen& screen);

}  // namespace tutor::vorkel
