#include "platform/runtime_error.h"

namespace tutor {

const char* RuntimeError::what() const noexcept {
  switch (fault_) {
    case Fault::kOverflow:
      return "overflow";
    case Fault::kZeroDivisor:
      return "zero divisor";
    case Fault::kBadIndex:
      return "bad index";
    case Fault::kBadArgument:
      return "bad argument";
  }
  return "run-time error";
}

}  // namespace tutor
