#include "framework/figures/factor_ladder.h"

#include <vector>

#include "framework/arithmetic/markup.h"
#include "framework/prompts/key_wait.h"
#include "framework/text/formula.h"
#include "platform/runtime_error.h"

namespace tutor {
namespace {

constexpr float kCellWidth = 30;  // Of a digit, and of the blank before a number.
constexpr float kDigitAdvance = 27;
constexpr float kRuleBelowDividend = 46;
constexpr float kQuotientBelowRule = 18;

// The left column: each prime as often as it divides, but for the very last.
std::vector<int> LadderDivisors(const Factorization& factors) {
  if (factors != PrimeFactorize(factors.number)) {
    throw RuntimeError(Fault::kBadArgument);
  }
  std::vector<int> divisors;
  for (const auto [prime, exponent] : factors.powers) {
    divisors.insert(divisors.end(), exponent, prime);
  }
  if (!divisors.empty()) {
    divisors.pop_back();
  }
  return divisors;
}

float ColumnWidth(int number) { return kCellWidth * PaddedNumberText(number).size(); }

}  // namespace

float DrawFactorLadder(Screen& screen, const FactorLadder& ladder) {
  int number = ladder.factors.number;
  float y = ladder.at.y;
  const float left = ladder.at.x + kCellWidth;
  const float right = left + ColumnWidth(number);
  const auto write_number = [&] {
    DrawFormula(screen, {right - ColumnWidth(number), y}, kBody, PaddedNumberText(number));
  };
  const auto pause = [&] {
    if (ladder.step_by_step) {
      WaitForKey(screen);
    }
  };

  for (const int divisor : LadderDivisors(ladder.factors)) {
    const float overhang = divisor < 10 ? 0 : kDigitAdvance;  // Keeps ")" clear of the number.
    DrawFormula(screen, {ladder.at.x - overhang, y}, kBody, Markup(divisor, ")"));
    write_number();
    y += kRuleBelowDividend;
    screen.platform.PaintLine({.from = {left, y}, .to = {right, y}, .colour = kBody});
    pause();

    number /= divisor;
    y += kQuotientBelowRule;
    write_number();
    pause();
  }
  return y;
}

}  // namespace tutor
