#include "framework/prompts/key_wait.h"

#include "framework/prompts/prompt_box.h"
#include "framework/prompts/regions.h"

namespace tutor {
namespace {

constexpr int kBorderWidth = 3;
constexpr Rect kMessageBox = RectAt({16, 657}, {480, 36});
constexpr Rect kKeyPromptStrip{kBottomBand.from, kKeyPromptBox.to};

Key AskForKey(Screen& screen, const Rect& box, std::string_view text, const Rect& erased_after) {
  const ScopedPenWidth pen_width(screen.platform, kBorderWidth);
  DrawPromptBox(screen, box, kMaroon, text);
  std::optional<Key> key;
  while (!(key = screen.platform.ReadKey())) {
    screen.platform.Idle(std::nullopt);
  }
  Erase(screen, erased_after);
  return *key;
}

}  // namespace

void WaitForKey(Screen& screen) {
  AskForKey(screen, kKeyPromptBox, "何かキーを押して下さい。", kKeyPromptStrip);
}

Key ShowMessageAndWaitForKey(Screen& screen, std::string_view message) {
  return AskForKey(screen, kMessageBox, message, kBottomBand);
}

void FlushKeys(Screen& screen) {
  while (screen.platform.ReadKey()) {
  }
}

}  // namespace tutor
