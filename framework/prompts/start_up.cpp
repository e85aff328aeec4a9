#include "framework/prompts/start_up.h"

#include "framework/arithmetic/markup.h"
#include "framework/arithmetic/number_text.h"
#include "framework/prompts/key_wait.h"

namespace tutor {
namespace {

constexpr int kStartingPenWidth = 3;
constexpr Point kErrorMessage{288, 432};

void PrepareAndRun(Screen& screen, const Program& program) {
  Platform& platform = screen.platform;
  platform.SetMapMode();
  platform.MaximizeWindow();
  platform.SetFontFace(Face::kGothic);
  platform.SetFontSize(kStandardFontSize);
  platform.SetPenWidth(kStartingPenWidth);
  ReseedFromClock(platform);
  program.main_menu(screen);
}

}  // namespace

void StartUp(Platform& platform, const Program& program) {
  Screen screen{.platform = platform, .title = program.title};
  try {
    TrapErrors([&] { PrepareAndRun(screen, program); },
               [&](const RuntimeError& error) { ShowRuntimeError(screen, error); });
  } catch (const ProgramEnded&) {
    // The one way out, from the menu or from any wait.
  }
}

void ReseedFromClock(Platform& platform) {
  const std::string clock = platform.ClockText();
  const auto field = [&clock](std::size_t start) { return TextToNumber(clock.substr(start, 2)); };
  platform.SeedRandom(static_cast<int>(field(0) + field(3) + field(6)));
}

void ShowRuntimeError(Screen& screen, const RuntimeError& error) {
  screen.platform.ClearWindow();
  screen.platform.PaintText({
      .at = kErrorMessage,
      .colour = kYellow,
      .text = Markup(PaddedNumberText(error.ErrorLine()), ",", PaddedNumberText(error.ErrorCode()),
                     "エラーが発生しました。マウスで×をクリックして下さい。"),
  });
  for (;;) {
    FlushKeys(screen);  // A key left waiting would keep the program awake.
    screen.platform.Idle(std::nullopt);
  }
}

}  // namespace tutor
