#pragma once

#include <cstdint>
#include <utility>

#include "platform/runtime_error.h"

namespace tutor {

// The result of a step that was worked in 64 bits. One too large for an int raises a RuntimeError.
inline int CheckedInt(std::int64_t number, int line = __builtin_LINE()) {
  if (!std::in_range<int>(number)) {
    throw RuntimeError(Fault::kOverflow, line);
  }
  return static_cast<int>(number);
}

// The number without its sign. The lowest int has no such twin and raises a RuntimeError.
inline int Magnitude(int number, int line = __builtin_LINE()) {
  return number < 0 ? CheckedInt(-std::int64_t{number}, line) : number;
}

}  // namespace tutor
