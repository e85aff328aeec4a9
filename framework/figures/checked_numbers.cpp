#include "framework/figures/checked_numbers.h"

#include <cmath>

#include "platform/runtime_error.h"

namespace tutor {
namespace {

constexpr float kMostSteps = 100'000;

}  // namespace

float Quotient(float dividend, float divisor, int line) {
  if (divisor == 0) {
    throw RuntimeError(Fault::kZeroDivisor, line);
  }
  return dividend / divisor;
}

std::vector<float> Steps(float first, float last, float step) {
  const float count = Quotient(last - first, step);
  if (!std::isfinite(count) || count > kMostSteps) {
    throw RuntimeError(Fault::kOverflow);
  }
  std::vector<float> values{first};
  for (int taken = 1; taken <= count; ++taken) {
    values.push_back(first + taken * step);
  }
  return values;
}

}  // namespace tutor
