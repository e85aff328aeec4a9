#include "framework/arithmetic/square_root.h"

#include "framework/arithmetic/markup.h"
#include "platform/runtime_error.h"

namespace tutor {
namespace {

constexpr int kLargestTrialFactor = 200;

}  // namespace

std::string SimplifiedRoot::Text() const { return CoefficientText() + RootText(); }

std::string SimplifiedRoot::CoefficientText() const {
  return coefficient == 1 && radicand != 1 ? "" : NumberText(coefficient);
}

std::string SimplifiedRoot::RootText() const { return radicand == 1 ? "ﾝ" : Root(radicand); }

std::string SimplifiedRoot::LeftSideText() const {
  return coefficient == 1 ? "" : Root(coefficient * coefficient * radicand) + "=";
}

SimplifiedRoot SimplifyRoot(int radicand) {
  if (radicand < 1) {
    throw RuntimeError(Fault::kBadArgument);
  }
  SimplifiedRoot root{.radicand = radicand};
  for (int factor = 2; factor <= kLargestTrialFactor; ++factor) {
    const int square = factor * factor;
    while (root.radicand % square == 0) {
      root.coefficient *= factor;
      root.radicand /= square;
    }
  }
  return root;
}

}  // namespace tutor
