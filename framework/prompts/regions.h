#pragma once

#include "framework/text/screen.h"

namespace tutor {

// The top-left corner of the first character typed.
constexpr Point kAnswerField{1056, 648};

// The extents in which screens clear the page.
constexpr Rect kWholePage = RectAt({0, 0}, {1760, 1800});
constexpr Rect kShortPage = RectAt({0, 0}, {1760, 1500});
constexpr Rect kNarrowPage = RectAt({0, 0}, {1320, 1500});
constexpr Rect kNarrowShortPage = RectAt({0, 0}, {1320, 1300});

constexpr Rect kWorkArea{{0, 54}, {1440, 900}};
constexpr Rect kBottomBand{{0, 657}, {992, 720}};
constexpr Rect kKeyPromptBox{{96, 657}, {400, 693}};
constexpr Rect kNextStepBox{{96, 639}, {400, 675}};

void ClearWorkArea(Screen& screen);
void ClearBottomBand(Screen& screen);
// The strip of the main menu's prompt and the answer field.
void ClearMenuPrompt(Screen& screen);
void ClearAboveAnswer(Screen& screen);

}  // namespace tutor
