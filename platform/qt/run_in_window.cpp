#include "platform/qt/run_in_window.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "platform/qt/toolkit.h"
#include "platform/qt/window_platform.h"

namespace tutor::qt {

int RunInWindow(std::string_view title, const std::function<void(Platform&)>& program) {
  const std::string name(title);
  try {
    const Toolkit toolkit(name, Display::kDesktop);
    WindowPlatform platform(QString::fromStdString(name));
    program(platform);
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s: %s\n", name.c_str(), failure.what());
    return EXIT_FAILURE;
  }
}

}  // namespace tutor::qt
