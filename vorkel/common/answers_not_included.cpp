#include "vorkel/common/answers_not_included.h"

#include "framework/lesson/answer_page.h"

namespace tutor::vorkel {

void ShowAnswersNotIncluded(Screen& screen, std::string_view title) {
  TextCursor page = AnswerPage(screen, {.text = title, .x = 94, .colour = kEmphasis});
  page.Down(100).Write(kBody, "この解答は収録されていません。");
}

}  // namespace tutor::vorkel
