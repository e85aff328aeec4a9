#pragma once

#include <vector>

// The two ways in which a figure's numbers could go astray, each made to raise a RuntimeError.

namespace tutor {

// Refuses a divisor of 0. The error names the caller's line.
float Quotient(float dividend, float divisor, int line = __builtin_LINE());

// `first`, and then one step after another as far as `last`. `first` is there even if the steps
// lead away from `last`. Refuses a step of 0, and more steps than any page has room for.
std::vector<float> Steps(float first, float last, float step = 1);

}  // namespace tutor
