#include "platform/qt/toolkit.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace tutor::qt {
namespace {

// Qt would abort and blame its own installation.
void ExplainFailedStart(QtMsgType type, const QMessageLogContext& /*context*/,
                        const QString& message) {
  if (type == QtWarningMsg || type == QtCriticalMsg) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(message));
  } else if (type == QtFatalMsg) {
    std::fputs(
        "No display could be opened. Start the program from a graphical desktop, or set DISPLAY.\n"
        "画面を開けません。デスクトップから起動するか、DISPLAY を設定して下さい。\n",
        stderr);
    std::_Exit(EXIT_FAILURE);
  }
}

}  // namespace

Toolkit::Toolkit(std::string program_name, Display display)
    : program_name_(std::move(program_name)), arguments_{program_name_.data(), nullptr} {
  if (display == Display::kNone) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // Digits must arrive as they are typed, even while Japanese input is switched on.
  qputenv("QT_IM_MODULE", "none");
  // Nothing here uses OpenGL, and its drivers would double the memory taken.
  qputenv("QT_XCB_GL_INTEGRATION", "none");

  const QtMessageHandler usual_handler = qInstallMessageHandler(ExplainFailedStart);
  application_.emplace(argument_count_, arguments_.data());
  qInstallMessageHandler(usual_handler);
}

}  // namespace tutor::qt
