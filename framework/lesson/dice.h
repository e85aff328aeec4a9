#pragma once

#include "platform/platform.h"

namespace tutor {

// All that a problem generator gets: the program's random sequence. Every call is one draw, so give
// each a statement of its own, or a place in a braced list, where C++ fixes their order.
class Dice {
 public:
  explicit Dice(Platform& platform) : platform_(platform) {}

  // A whole number from `lowest` to `highest`, both included.
  int Between(int lowest, int highest);

  // Starts the sequence afresh from the time of day.
  void ReseedFromClock();

 private:
  Platform& platform_;
};

// From 2 to `highest`, in one draw. A perfect square gives way to the number after it.
int PickNonSquare(Dice& dice, int highest);

// Keeps a drill from posing the same number twice in a row. A program has one, for all its life.
class LastPick {
 public:
  // Draws until the number differs from the last one picked.
  template <typename Draw>
  int PickAnother(Draw draw) {
    int pick = draw();
    while (pick == fmaesu_) {
      pick = draw();
    }
    fmaesu_ = pick;
    return pick;
  }

 private:
  int fmaesu_ = 0;  // The number picked last.
};

// Turns a lesson, an item or a generator that takes the last pick into one for a menu or DrillLoop.
template <typename Routine>
auto With(LastPick& last_pick, Routine routine) {
  return [&last_pick, routine](auto& screen_or_dice) { return routine(screen_or_dice, last_pick); };
}

}  // namespace tutor
