#include "quenby/root_squares/value_drill.h"

#include "framework/lesson/drill_loop.h"

namespace tutor::quenby {

void ValueDrill(TextCursor& page, const DrillRow& row,
                const std::function<ValueProblem(Dice&)>& make) {
  DrillLoop(page, make, [&row](TextCursor& line, const ValueProblem& problem) {
    row.Begin(line, kEmphasis).Gap(60).Write(kBody, problem.expression, "=").WaitForKey();
    if (!problem.middle_step.empty()) {
      line.Write(kEmphasis, problem.middle_step, "=").WaitForKey();
    }
    line.Write(kAnswer, problem.value);
  });
}

void StateRuleForPositiveA(TextCursor& page, std::string_view rule) {
  page.WaitForKey();
  page.Shift({100, -50}).Write(kAnswer, "a>0").Write(kBody, " なら ").Write(kAnswer, rule);
}

}  // namespace tutor::quenby
