#pragma once

#include <string>
#include <utility>

#include "platform/platform.h"

namespace tutor {

// A platform without a window. It never sleeps, and its clock stands still.
class HeadlessPlatform : public Platform {
 public:
  void SetClock(std::string time) { clock_ = std::move(time); }

  void SetMapMode() override {}
  void MaximizeWindow() override {}
  std::string ClockText() override { return clock_; }
  void Idle(std::optional<std::chrono::milliseconds> /*at_most*/) override {}

 private:
  std::string clock_ = "00:00:00";
};

// The key that a byte of a script stands for: a newline is Enter.
constexpr Key KeyOfByte(char byte) {
  return byte == '\n' ? kEnterKey : static_cast<unsigned char>(byte);
}

}  // namespace tutor
