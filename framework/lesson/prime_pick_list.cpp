#include "framework/lesson/prime_pick_list.h"

#include <iterator>

#include "platform/runtime_error.h"

namespace tutor {

int PrimePickList::Pick(Dice& dice, int reach) {
  if (reach < 1 || reach > std::ssize(numbers_)) {
    throw RuntimeError(Fault::kBadIndex);
  }
  const auto place = numbers_.begin() + dice.Between(0, reach - 1);
  const int number = *place;
  numbers_.erase(place);
  return number;
}

}  // namespace tutor
