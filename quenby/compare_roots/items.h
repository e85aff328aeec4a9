#pragma once

#include "framework/text/screen.h"

namespace tutor::quenby {

// ① 課題１: √2 and −√2 lie equally far from 0.
void CompareRootsTask1(Screen& screen);
// ② 復習: on the number line the larger number lies to the right.
void CompareRootsReview(Screen& screen);
// ③ Q: a drill on the roots of neighbouring numbers, and the rule it leads to.
void ShowCompareRootsQuestion(Screen& screen);
// ④ 例５: drills on a whole number against a root, and on two negative roots.
void ShowCompareRootsExample5(Screen& screen);
// ⑤ まとめ: five facts about square roots.
void ShowCompareRootsSummary(Screen& screen);
// ⑥ 問６: the answers to the textbook's question.
void ShowCompareRootsQuestion6Answers(Screen& screen);

}  // namespace tutor::quenby
