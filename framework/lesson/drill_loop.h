#pragma once

#include "framework/lesson/dice.h"
#include "framework/lesson/text_cursor.h"
#include "framework/prompts/number_prompts.h"

namespace tutor {

// Poses problems until the pupil types 1, and returns the last one.
//
// `make(Dice&)` draws a problem's numbers. `show(TextCursor&, problem)` erases the problem before
// and reveals this one; it always gets the cursor as it stood when the drill began. Afterwards the
// cursor stands where the last problem left it. `put_away`, if given, follows each entry, the last
// one too.
template <typename Make, typename Show>
auto DrillLoop(TextCursor& page, Make make, Show show, void (*put_away)(Screen&) = nullptr) {
  const TextCursor start = page;
  Dice dice(page.screen().platform);
  for (;;) {
    auto problem = make(dice);
    page = start;
    show(page, problem);
    const Entry entry = AskNextStep(page.screen());
    if (put_away != nullptr) {
      put_away(page.screen());
    }
    if (entry.value == 1.0F) {
      return problem;
    }
  }
}

}  // namespace tutor
