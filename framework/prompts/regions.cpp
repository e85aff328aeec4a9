#include "framework/prompts/regions.h"

namespace tutor {
namespace {

constexpr Rect kMenuPromptStrip = RectAt(kAnswerField + Point{-240, -8}, {1056, 50});
constexpr Rect kAboveAnswer = RectAt(kAnswerField + Point{80, -72}, {1440, 90});

}  // namespace

void ClearWorkArea(Screen& screen) { Erase(screen, kWorkArea); }

void ClearBottomBand(Screen& screen) { Erase(screen, kBottomBand); }

void ClearMenuPrompt(Screen& screen) { Erase(screen, kMenuPromptStrip); }

void ClearAboveAnswer(Screen& screen) { Erase(screen, kAboveAnswer); }

}  // namespace tutor
