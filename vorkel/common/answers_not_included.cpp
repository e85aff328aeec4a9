#include "vorkel/common/answers_not_included.h"

#include "framework/lesson/text_cursor.h"

namespace tutor::vorkel {

void ShowAnswersNotIncluded(Screen& screen, std::string_view title) {
  TextCursor page = NewPage(screen);
  page.At(94, 30).Write(kEmphasis, title);
  page.Down(100).Write(kBody, "この解答は収録されていません。");
}

}  // namespace tutor::vorkel
