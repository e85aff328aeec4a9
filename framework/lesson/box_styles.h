#pragma once

#include "framework/text/text_box.h"

// The boxes that recur in the lessons, in their usual sizes. BoxStyle::Sized gives other sizes.

namespace tutor {

// The final answer of an example, and a hint on the way to it.
constexpr BoxStyle kAnswerBox{{308, 60}, kYellow, kGreen, kDarkGreen};
constexpr BoxStyle kHintBox{{308, 60}, kYellow, kPaleBlue, kTeal};

// The answer of a drill that stands on one line.
constexpr BoxStyle kMaroonBox{{176, 50}, kYellow, kAnswer, kMaroon};

// A blank in a line of working, and the blank for its result.
constexpr BoxStyle kStepBox{{60, 60}, kAnswer, kEmphasis, kYellow};
constexpr BoxStyle kResultBox{{180, 90}, kAnswer, kEmphasis, kPaleBlue};

// A sentence to remember.
constexpr BoxStyle kRuleBox{{420, 70}, kAnswer, kEmphasis, kPaper};

// The title of a practice page, and the number of a problem on it.
constexpr BoxStyle kTitleBox{{360, 48}, kBody, kEmphasis, kYellow};
constexpr BoxStyle kProblemNumberBox{{40, 48}, kYellow, kMaroon, kEmphasis};

}  // namespace tutor
