#pragma once

#include <QString>

#include "platform/platform.h"
#include "platform/qt/page_window.h"

namespace tutor::qt {

// The platform of a real window. The program drives it: events are handled only while the program
// reads keys or idles, so the pupil never sees a step half drawn.
class WindowPlatform : public Platform {
 public:
  explicit WindowPlatform(const QString& title);

  void SetMapMode() override;
  void MaximizeWindow() override;
  std::string ClockText() override;
  std::optional<Key> ReadKey() override;
  void Idle(std::optional<std::chrono::milliseconds> at_most) override;

 protected:
  void Paint(const Painting& painting) override;

 private:
  PageWindow window_;
};

}  // namespace tutor::qt
