#pragma once

#include <functional>
#include <vector>

#include "tests/support/pupil.h"

namespace tutor {

// One problem of a drill, from the reply that asks for it to the next-step prompt after it.
struct Problem : Recording {
  std::size_t first_step_paintings = 0;  // How many of the paintings pose it.
};

// Works an item's drill (the first is 1) for as long as `go_on` says so. The drill's first problem
// is skipped, because it comes with the heading. Throws std::runtime_error if there is no such
// drill.
void WorkDrill(const Item& item, int drill, const std::function<bool(const Problem&)>& go_on);

constexpr int kUsualPatience = 10;

// Each different problem that a drill can show, once, without its paintings. It works on until new
// ones have long ceased to come, so a test that checks their number knows it has seen them all.
// `patience` is how many times the number found it waits for another: raise it for uneven chances.
std::vector<Recording> EveryProblem(const Item& item, int drill = 1, int patience = kUsualPatience);

// The same for a drill that draws the opening of a problem, then seeds the sequence from the clock
// and draws the rest. Every opening is tried at every time of day.
std::vector<Recording> EveryProblemAtAnyTime(const Item& item, int drill);

struct DrillEnding {
  Recording last_problem;
  Recording closing;  // What follows, up to the item's end or the next drill's first prompt.
};

// Works a few problems of each of an item's drills, and tells how one of them ends.
DrillEnding EndOfDrill(const Item& item, int drill, int seed);

}  // namespace tutor
