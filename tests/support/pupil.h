#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/prompts/start_up.h"
#include "tests/support/recording.h"

// Runs a whole program as a pupil would: from its main menu, answering whatever it asks.

namespace tutor {

enum class Prompt { kMainMenu, kSubMenu, kAnyKey, kNextStep, kQuestion };

// What a program paints from one reply up to and including its next prompt.
struct Step : Recording {
  Prompt prompt = Prompt::kAnyKey;
};

// Gives the keys that answer a step, or none to close the window.
using Reply = std::function<std::optional<std::string>(const Step&)>;

// The same from a pupil who also reaches into the machine.
using MeddlingReply = std::function<std::optional<std::string>(const Step&, Platform&)>;

// A clock's hours, minutes and seconds add up to a seed from 0 to 141.
constexpr int kClockSeeds = 142;

// The clock first gives `seed`, and the next of its seeds whenever it is read again. Throws
// std::runtime_error if the program shows its error screen.
void Attend(const Program& program, int seed, const Reply& reply);
void Attend(const Program& program, int seed, const MeddlingReply& reply);

// An item of a lesson, by the numbers that the pupil types. Item 0 is the lesson's opening, up to
// its first sub-menu.
struct Item {
  Program program;
  int lesson = 1;
  int item = 0;
};

struct Habits {
  int seed = 0;
  int problems = 1;                  // How many of each drill are worked before typing 1.
  std::vector<int> items_before;     // Of the same lesson, visited first.
  std::vector<std::string> answers;  // To the item's questions, in order; after them, -1.
};

struct Visit {
  std::vector<Step> earlier;  // From start-up to the prompt at which the item is chosen.
  std::vector<Step> steps;    // From there back to the sub-menu.

  // All the item's steps in one.
  Recording Whole() const;
};

Visit VisitItem(const Item& item, const Habits& habits = {});

}  // namespace tutor
