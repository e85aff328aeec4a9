#pragma once

#include "framework/text/screen.h"

namespace tutor::quenby {

// ①課題１: √2 and −√2 lie equally far from 0.
void CompareRootsTask1(Screen& screen);
// ②復習: on the number line the larger number lies to the right.
void CompareRootsReview(Screen& screen);
// ③Q: a drill on the roots of neighbouring numbers, and the rule it leads to.
void ShowCompareRootsQuestion(Screen& screen);
// ④例５: drills on a whole number against a root, and on two negative roots.
void ShowCompareRootsExample5(Screen& screen);
// ⑤まとめ: five facts about square roots.
void ShowCompareRootsSummary(Screen& screen);
// ⑥問６: the answers to the textbook's question.
void ShowCompareRootsQuestion6Answers(Screen& screen);

}  // namespace tutor::quenby
