#include "framework/prompts/number_prompts.h"

#include "framework/prompts/answer_field.h"
#include "framework/prompts/prompt_box.h"
#include "framework/prompts/regions.h"
#include "framework/text/plain_text.h"

namespace tutor {
namespace {

constexpr Point kMenuPrompt = kAnswerField + Point{-240, 0};
constexpr Point kBottomLine{16, 666};
constexpr int kNextStepBorderWidth = 2;
constexpr Rect kNextStepEntryStrip = RectAt(kAnswerField + Point{-48, -9}, {160, 27});

Entry ReadEntry(Screen& screen) {
  const std::string text = ReadAnswer(screen);
  return {text, ParseAnswer(text)};
}

}  // namespace

std::optional<std::size_t> Entry::Choice(std::size_t count) const {
  if (!value || *value < 1 || *value > static_cast<float>(count)) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(*value) - 1;
}

Entry AskMenuNumber(Screen& screen) {
  DrawPlainText(screen, kMenuPrompt, kBody, "番号を入力して下さい。");
  return ReadEntry(screen);
}

Entry PromptAndReadNumber(Screen& screen, std::string_view line) {
  DrawPlainText(screen, kBottomLine, kBody, line);
  Entry entry = ReadEntry(screen);
  ClearBottomBand(screen);
  return entry;
}

Entry AskNextStep(Screen& screen) {
  const ScopedPenWidth pen_width(screen.platform, kNextStepBorderWidth);
  DrawPromptBox(screen, kNextStepBox, kMidnight, "次のステップは１を入力。");
  Entry entry = ReadEntry(screen);
  Erase(screen, kNextStepEntryStrip);
  Erase(screen, kNextStepBox);
  return entry;
}

}  // namespace tutor
