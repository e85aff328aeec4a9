#pragma once

#include "framework/text/screen.h"

namespace tutor::vorkel {

// ① 有理化: a whole number over a root, and why the rule works.
void RationaliseWholeDrill(Screen& screen);
// ② 有理化: a root over a root, in three drills that add a coefficient each.
void RationaliseRootDrills(Screen& screen);
// ③ 有理化: two quotients that need the form a√b on the way.
void ShowRationaliseExample(Screen& screen);
// ④ 問7
void ShowRationaliseAnswers7(Screen& screen);
// ⑤ 問8
void ShowRationaliseAnswers8(Screen& screen);
// ⑥ 近似値: values worked out from those of √2 and √3.
void ApproximationDrills(Screen& screen);
// ⑦ 問９
void ShowRationaliseAnswers9(Screen& screen);
// ⑧ まとめ
void ShowRationaliseSummary(Screen& screen);
// ⑨ 話しあおう: how the decimal point of a root follows that of the number under it.
void DecimalPointDrill(Screen& screen);

}  // namespace tutor::vorkel
