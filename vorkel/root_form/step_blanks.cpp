#include "vorkel/root_form/step_blanks.h"

#include "framework/lesson/box_styles.h"

namespace tutor::vorkel {

Blank StepBlank(TextCursor& page, float gap, std::string_view mark) {
  const Blank blank = Blank::OnLine(page.Shift({gap, kStepBlankDrop}), kStepBox, mark);
  page.Shift({0, -kStepBlankDrop});
  return blank;
}

Blank StepBlankAfter(TextCursor& page, std::string_view signs, float indent,
                     std::string_view mark) {
  TextCursor(page).Write(kBody, signs);
  return StepBlank(page, indent, mark);
}

}  // namespace tutor::vorkel
