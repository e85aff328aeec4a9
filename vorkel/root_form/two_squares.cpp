// 例4: two squares leave the root, first given as such and then found by prime factorisation.

#include <string>

#include "framework/figures/factor_ladder.h"
#include "framework/lesson/vocabulary.h"
#include "vorkel/root_form/items.h"
#include "vorkel/root_form/step_blanks.h"

namespace tutor::vorkel {
namespace {

// √(p²×q²×r) = pq√r, all three prime.
struct TwoSquares {
  int p;
  int q;
  int r;

  int Radicand() const { return p * p * q * q * r; }
  std::string Factorised() const { return Root(Squared(p), "*", Squared(q), "*", r); }
  std::string Simplified() const { return Markup(p * q, Root(r)); }
};

TwoSquares MakeBoxProblem(Dice& dice) {
  PrimePickList primes;
  return {.p = primes.Pick(dice, 3), .q = primes.Pick(dice, 3), .r = primes.Pick(dice, 6)};
}

Blank RootBlank(TextCursor& page, std::string_view mark) {
  return StepBlankAfter(page, "#　　ﾝ", 32, mark);
}

void ShowBoxProblem(TextCursor& page, const TwoSquares& problem) {
  const auto [p, q, r] = problem;
  page.EraseFrom(30);
  page.At(40, 30).Write(kBody, "例4-1 a!bﾝ の形にしなさい。");
  page.At(67, 120).Write(kBody, " ", problem.Factorised());

  // = √①×√②×√③ = ④×⑤×√③ = ⑥√③
  const Blank first_square = RootBlank(page.Down(90).Write(kBody, "="), "①");
  const Blank second_square = RootBlank(page.Gap(10).Write(kBody, "*"), "②");
  const Blank rest = RootBlank(page.Gap(10).Write(kBody, "*"), "③");
  const Blank first_root = StepBlank(page.Gap(10).Write(kBody, "="), 10, "④");
  const Blank second_root = StepBlank(page.Write(kBody, "*"), 10, "⑤");
  const Blank rest_again = RootBlank(page.Write(kBody, "*"), "③");
  const Blank outside = StepBlank(page.Gap(10).Write(kBody, "="), 10, "⑥");
  const Blank inside = RootBlank(page, "③");

  first_square.Reveal(Squared(p));
  second_square.Reveal(Squared(q));
  rest.Reveal(r);
  first_root.Reveal(p);
  second_root.Reveal(q);
  rest_again.Reveal(r);
  outside.Reveal(p * q);
  inside.Reveal(r);
}

// r comes from a list of its own, so it may equal p or q.
TwoSquares MakeLadderProblem(Dice& dice) {
  PrimePickList primes;
  return {.p = primes.Pick(dice, 2), .q = primes.Pick(dice, 2), .r = PrimePickList().Pick(dice, 5)};
}

void ShowLadderProblem(TextCursor& page, const TwoSquares& problem) {
  page.EraseFrom(30);
  page.At(44, 30).Write(kBody, "例4-2 a!bﾝ の形にしなさい。");
  page.At(176, 110).Write(kBody, Root(problem.Radicand()), "=").Gap(10);
  const Blank answer = Blank::OnLine(page, kStepBox.Sized(220, 60));
  DrawFactorLadder(page.screen(),
                   {.factors = PrimeFactorize(problem.Radicand()), .at = {880, 100}});
  answer.Reveal(problem.Simplified());
}

}  // namespace

void RootFormBoxDrill(Screen& screen) {
  TextCursor page = NewPage(screen);
  DrillLoop(page, MakeBoxProblem, ShowBoxProblem);
  page.At(157, 370).Write(kAnswer, "2乗は外へ！");
}

void RootFormLadderDrill(Screen& screen) {
  TextCursor page = NewPage(screen);
  const TwoSquares last = DrillLoop(page, MakeLadderProblem, ShowLadderProblem);

  // The last problem once more, slowly.
  page.Erase({880, 100}, {1320, 1300});
  page.Gap(88).Write(kAnswer, "素因数分解を使う！").WaitForKey();
  page.At(220, 190).Write(kBody, Root(last.Radicand())).WaitForKey();
  DrawFactorLadder(
      screen, {.factors = PrimeFactorize(last.Radicand()), .at = {880, 180}, .step_by_step = true});
  page.WaitForKey();
  page.At(176, 260).Write(kBody, "=", last.Factorised()).WaitForKey();
  page.Down(70).Write(kBody, "=", last.p, "*", last.q, "*", Root(last.r)).WaitForKey();
  page.Down(70).Write(kEmphasis, "=", last.Simplified()).WaitForKey();
  page.At(44, 570).Write(kNote, "教科書 問5　をしなさい。");
}

}  // namespace tutor::vorkel
