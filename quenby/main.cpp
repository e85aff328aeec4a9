#include "platform/qt/run_in_window.h"
#include "quenby/main_menu.h"

int main() {
  using tutor::quenby::kProgram;
  return tutor::qt::RunInWindow(kProgram.title,
                                [](tutor::Platform& platform) { StartUp(platform, kProgram); });
}
