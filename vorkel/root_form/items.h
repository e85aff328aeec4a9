#pragma once

#include "framework/text/screen.h"

namespace tutor::vorkel {

// ① 例３: a square factor, then a square denominator, leaves the root box by box.
void RootFormExample3Drills(Screen& screen);
// ② 問4
void ShowRootFormAnswers4(Screen& screen);
// ③ 例４: two squares leave the root box by box.
void RootFormBoxDrill(Screen& screen);
// ④ 例４: the squares are found by prime factorisation.
void RootFormLadderDrill(Screen& screen);
// ⑤ 問5
void ShowRootFormAnswers5(Screen& screen);
// ⑥ まとめ
void ShowRootFormSummary(Screen& screen);
// ⑦ 積工夫: two worked products and their rules.
void ShowRootProductExamples(Screen& screen);
// ⑧ 積工夫: products of two roots with a common factor.
void CommonFactorProductDrill(Screen& screen);
// ⑨ 問6
void ShowRootFormAnswers6(Screen& screen);

}  // namespace tutor::vorkel
