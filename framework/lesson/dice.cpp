#include "framework/lesson/dice.h"

#include "framework/arithmetic/square_root.h"
#include "framework/prompts/start_up.h"

namespace tutor {

int Dice::Between(int lowest, int highest) {
  // In double precision the product is exact, so it cannot round up to the count.
  const double count = highest - lowest + 1;
  return lowest + static_cast<int>(platform_.NextRandom() * count);
}

void Dice::ReseedFromClock() { tutor::ReseedFromClock(platform_); }

int PickNonSquare(Dice& dice, int highest) {
  const int number = dice.Between(2, highest);
  return IsPerfectSquare(number) ? number + 1 : number;
}

}  // namespace tutor
