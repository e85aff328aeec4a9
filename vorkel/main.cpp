#include "platform/qt/run_in_window.h"
#include "vorkel/main_menu.h"

int main() {
  using tutor::vorkel::kProgram;
  return tutor::qt::RunInWindow(kProgram.title,
                                [](tutor::Platform& platform) { StartUp(platform, kProgram); });
}
