#include "framework/prompts/answer_field.h"

#include <chrono>

#include "framework/arithmetic/number_text.h"
#include "framework/prompts/regions.h"
#include "framework/text/characters.h"
#include "framework/text/plain_text.h"

namespace tutor {
namespace {

constexpr std::size_t kLongestEntry = 9;
constexpr std::chrono::milliseconds kHalfBlink{500};

constexpr Point kLabel = kAnswerField + Point{-48, 0};
constexpr Rect kField = RectAt(kAnswerField + Point{0, -8}, {192, 30});
constexpr Rect kFieldWithLabel = RectAt(kLabel + Point{0, -8}, {240, 30});

void PaintCursor(Screen& screen, Point cell, Colour colour) {
  DrawDot(screen, cell + Point{8, 8}, 4, colour);
}

Key BlinkUntilKey(Screen& screen, Point cell) {
  Platform& platform = screen.platform;
  for (bool shown = true;; shown = !shown) {
    PaintCursor(screen, cell, shown ? kAnswer : kPaper);
    std::optional<Key> key = platform.ReadKey();
    if (!key) {
      platform.Idle(kHalfBlink);
      key = platform.ReadKey();
    }
    if (key) {
      return *key;
    }
  }
}

}  // namespace

std::string ReadAnswer(Screen& screen) {
  DrawPlainText(screen, kLabel, kBody, "入力");
  std::string entry;
  Point cell = kAnswerField;
  for (;;) {
    const Key key = BlinkUntilKey(screen, cell);
    if (key == kBackspaceKey || key == kClearKey || entry.size() > kLongestEntry) {
      Erase(screen, kField);
      entry.clear();
      cell = kAnswerField;
    } else if (key == kEnterKey) {
      PaintCursor(screen, cell, kPaper);
      Erase(screen, kFieldWithLabel);
      return entry;
    } else if (IsOneOf(key, U"-./0123456789")) {
      PaintCursor(screen, cell, kPaper);
      cell = DrawChars(screen, cell, kAnswer, Encode(key));
      entry += Encode(key);
    }
  }
}

std::optional<float> ParseAnswer(std::string_view entry) {
  const std::size_t slash = entry.find('/');
  if (slash == std::string_view::npos) {
    return TextToNumber(entry);
  }
  const float divisor = TextToNumber(entry.substr(slash + 1));
  if (divisor == 0) {
    return std::nullopt;
  }
  return TextToNumber(entry.substr(0, slash)) / divisor;
}

}  // namespace tutor
