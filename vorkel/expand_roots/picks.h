#pragma once

#include "framework/lesson/dice.h"

namespace tutor::vorkel {

// 2, 3 or 5: one draw from 2 to `highest`, in which the square 4 counts as 5.
inline int DrawSmallPrime(Dice& dice, int highest) {
  const int number = dice.Between(2, highest);
  return number == 4 ? 5 : number;
}

// What stands under the root in a problem of this lesson: 2, 3 or 5, but not the last pick.
inline int PickRadicand(Dice& dice, LastPick& last_pick) {
  return last_pick.PickAnother([&dice] { return DrawSmallPrime(dice, 4); });
}

}  // namespace tutor::vorkel
