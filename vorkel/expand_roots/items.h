#pragma once

#include "framework/lesson/dice.h"
#include "framework/text/screen.h"

namespace tutor::vorkel {

// ① 復習1: the distributive law, with letters.
void ShowDistributiveReview(Screen& screen);
// ② 課1: a root times a bracket.
void RootTimesBinomialDrills(Screen& screen, LastPick& last_pick);
// ③ 問4
void ShowExpandRootsAnswers4(Screen& screen);
// ④ 課2分配: a bracket times a bracket.
void BinomialProductDrill(Screen& screen, LastPick& last_pick);
// ⑤ 問５
void ShowExpandRootsAnswers5(Screen& screen);
// ⑥ 復習2: the multiplication formulas, with letters.
void FormulaReviewDrill(Screen& screen, LastPick& last_pick);
// ⑦ 課3: the multiplication formulas, with roots.
void MultiplicationFormulaDrills(Screen& screen, LastPick& last_pick);
// ⑧ 問６
void ShowExpandRootsAnswers6(Screen& screen);

}  // namespace tutor::vorkel
