#pragma once

#include <cstdint>
#include <exception>
#include <stdexcept>

namespace tutor {

// The values are the codes that the error screen shows.
enum class Fault : std::int16_t {
  kOverflow = 1,  // Also a number or coordinate that is not finite.
  kZeroDivisor = 2,
  kBadIndex = 3,
  kBadArgument = 4,
};

// The one way a routine gives up. It remembers the source line that throws it.
class RuntimeError : public std::exception {
 public:
  explicit RuntimeError(Fault fault, int line = __builtin_LINE()) : fault_(fault), line_(line) {}

  Fault fault() const { return fault_; }
  int ErrorCode() const { return static_cast<int>(fault_); }
  int ErrorLine() const { return line_; }
  const char* what() const noexcept override;

 private:
  Fault fault_;
  int line_;
};

// Runs `body`, and hands a run-time error from anywhere inside it to `handler`.
template <typename Body, typename Handler>
void TrapErrors(Body body, Handler handler) {
  try {
    body();
  } catch (const RuntimeError& error) {
    handler(error);
  } catch (const std::out_of_range&) {
    handler(RuntimeError(Fault::kBadIndex, /*line=*/0));  // A container's at() tells no line.
  }
}

}  // namespace tutor
