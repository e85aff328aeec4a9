#pragma once

#include <QGuiApplication>
#include <array>
#include <optional>
#include <string>

namespace tutor::qt {

enum class Display { kDesktop, kNone };

// Keeps Qt running for its lifetime. If the desktop cannot be reached, the process ends with advice
// on standard error: Qt offers no way to carry on from there.
class Toolkit {
 public:
  Toolkit(std::string program_name, Display display);

 private:
  // Qt keeps referring to its command line.
  std::string program_name_;
  int argument_count_ = 1;
  std::array<char*, 2> arguments_;
  std::optional<QGuiApplication> application_;
};

}  // namespace tutor::qt
