#include "platform/qt/window_platform.h"

#include <QGuiApplication>
#include <QTime>
#include <QTimer>

namespace tutor::qt {

WindowPlatform::WindowPlatform(const QString& title) { window_.setTitle(title); }

// The window lays the page out itself, whenever its size or density changes.
void WindowPlatform::SetMapMode() {}

void WindowPlatform::MaximizeWindow() { window_.showMaximized(); }

std::string WindowPlatform::ClockText() {
  return QTime::currentTime().toString(Qt::ISODate).toStdString();
}

std::optional<Key> WindowPlatform::ReadKey() {
  if (!window_.has_key()) {
    QCoreApplication::processEvents();
  }
  if (window_.closed()) {
    EndProgram();
  }
  return window_.TakeKey();
}

void WindowPlatform::Idle(std::optional<std::chrono::milliseconds> at_most) {
  QTimer alarm;
  alarm.setSingleShot(true);
  if (at_most) {
    alarm.start(*at_most);
  }
  for (;;) {
    window_.Show();
    if (window_.has_key() || window_.closed() || (at_most && !alarm.isActive())) {
      return;
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

void WindowPlatform::Paint(const Painting& painting) { window_.Paint(painting); }

}  // namespace tutor::qt
