#pragma once

#include "framework/lesson/dice.h"

namespace tutor::vorkel {

// a√b, which is √(a²b).
struct RootMultiple {
  int a = 0;
  int b = 0;
};

// a is 2, 3 or 4; b is 2, 3, 5 or 6.
inline RootMultiple MakeRootMultiple(Dice& dice) {
  const int a = dice.Between(2, 4);
  const int b = dice.Between(2, 5);
  return {.a = a, .b = b == 4 ? 6 : b};  // 4 is a square itself.
}

}  // namespace tutor::vorkel
