#include "framework/lesson/vocabulary.h"
#include "vorkel/add_sub_roots/drill_steps.h"
#include "vorkel/add_sub_roots/items.h"
#include "vorkel/common/sum.h"
#include "vorkel/common/task_page.h"

namespace tutor::vorkel {
namespace {

// a√p + m√q + b√p + n√q, or a√p + m + b√p + n where a drill has no use for q.
struct MixedTerms {
  int p = 0;
  int q = 0;
  int a = 0;
  int m = 0;
  int b = 0;
  int n = 0;
};

MixedTerms MakeMixedTermsProblem(Dice& dice) {
  PrimePickList primes;
  MixedTerms problem{
      .p = primes.Pick(dice, 5), .q = primes.Pick(dice, 4), .a = dice.Between(2, 11)};
  dice.ReseedFromClock();  // The rest depends on the time of day alone.
  problem.m = DrawWithSign(dice, 2, 11);
  problem.b = DrawWithSign(dice, 2, 11);
  problem.n = DrawWithSign(dice, 2, 11);
  return problem;
}

// What the two drills write differently.
struct Wording {
  std::string_view label;
  std::string second_root;  // What m and n multiply; none for plain numbers.
  std::string reason;
};

// Gives the answer and its reason, then puts the step between problem and answer in their place.
void WorkMixedTerms(TextCursor& page, const MixedTerms& problem, const Wording& wording) {
  const auto [p, q, a, m, b, n] = problem;
  const std::string first = Root(p);
  const std::string& second = wording.second_root;
  const std::string posed = Sum({{a, first}, {m, second}, {b, first}, {n, second}});
  const std::string gathered = Sum({{a, first}, {b, first}, {m, second}, {n, second}});
  const std::string answer = Sum({{a + b, first}, {m + n, second}});

  page.Gap(-44).Write(kBody, wording.label, posed).WaitForKey();
  TextCursor aside = page.Down(70);
  aside.Write(kEmphasis, "=", answer).WaitForKey();
  AskWhy(aside, kBody, wording.reason).WaitForKey();

  page.EraseFrom(page.y() - 10, kShortPage).Write(kBody, "=", gathered);
  page.Down(70).Write(kEmphasis, "=", answer);
}

void ShowRootAndNumbers(TextCursor& page, const MixedTerms& problem) {
  const auto [p, q, a, m, b, n] = problem;
  const std::string reason = Collected(a, b, p) + SignedNumberText(m) + SignedNumberText(n);
  WorkMixedTerms(page.EraseFrom(80, kShortPage).At(88, 105), problem,
                 {.label = "①　", .reason = reason});
}

void ShowTwoRoots(TextCursor& page, const MixedTerms& problem) {
  const auto [p, q, a, m, b, n] = problem;
  const std::string reason = Collected(a, b, p) + "+" + Collected(m, n, q);
  WorkMixedTerms(page.EraseFrom(305, kShortPage).At(88, 315), problem,
                 {.label = "②　", .second_root = Root(q), .reason = reason});
}

}  // namespace

void MixedTermsDrill(Screen& screen) {
  TextCursor page = NewTaskPage(screen, "課4");
  DrillLoop(page, MakeMixedTermsProblem, ShowRootAndNumbers);
  const MixedTerms last = DrillLoop(page, MakeMixedTermsProblem, ShowTwoRoots);
  page.Down(80).Write(kAnswer, Root(last.p), "と", Root(last.q), "は違う文字とみて計算する。");
  page.WaitForKey().At(44, 600).Write(kNote, "教科書 問1　をしなさい。");
}

}  // namespace tutor::vorkel
