#include "platform/qt/window_platform.h"

#include <QGuiApplication>
#include <QTime>
#include <QTimer>
#include <utility>

namespace tutor::qt {

WindowPlatform::WindowPlatform(const QString& title) { window_.setTitle(title); }

void WindowPlatform::SetMapMode() {
  // That of the densest screen, so the page is sharp wherever the window is moved.
  const qreal scale = qGuiApp->devicePixelRatio();
  if (scale != page_.scale()) {
    page_ = Page(scale);
  }
}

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
  window_.ShowPart(std::exchange(not_yet_shown_, QRect()));

  QTimer alarm;
  alarm.setSingleShot(true);
  if (at_most) {
    alarm.start(*at_most);
  }
  while (!window_.has_key() && !window_.closed() && (!at_most || alarm.isActive())) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

void WindowPlatform::Paint(const Painting& painting) { not_yet_shown_ |= page_.Paint(painting); }

}  // namespace tutor::qt
