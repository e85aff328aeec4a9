#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/lesson/dice.h"
#include "framework/lesson/text_cursor.h"
#include "quenby/common/drill_row.h"

namespace tutor::quenby {

// An expression and its value, in the formula mark-up.
struct ValueProblem {
  std::string expression;
  std::string middle_step;  // Empty where the value follows at once.
  std::string value;
};

// Shows "expression=" and then, a key for each, the middle step and the value.
void ValueDrill(TextCursor& page, const DrillRow& row,
                const std::function<ValueProblem(Dice&)>& make);

// After a key, sums up the two drills just worked: to the right of the last answer and between
// their rows.
void StateRuleForPositiveA(TextCursor& page, std::string_view rule);

}  // namespace tutor::quenby
