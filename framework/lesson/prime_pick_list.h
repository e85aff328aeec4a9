#pragma once

#include <initializer_list>
#include <vector>

#include "framework/lesson/dice.h"

namespace tutor {

// Deals different numbers for one problem: a number picked leaves the list, and the later ones move
// up into reach.
class PrimePickList {
 public:
  PrimePickList() : PrimePickList({2, 3, 5, 7, 11, 13, 17, 19}) {}
  PrimePickList(std::initializer_list<int> numbers) : numbers_(numbers) {}

  // One of the first `reach` numbers left, in one draw.
  int Pick(Dice& dice, int reach);

 private:
  std::vector<int> numbers_;
};

}  // namespace tutor
