#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "framework/arithmetic/markup.h"
#include "tests/support/drill_sampler.h"
#include "tests/support/markup_value.h"
#include "tests/support/worked_answers.h"
#include "vorkel/main_menu.h"

namespace tutor {
namespace {

using testing::MatchesRegex;
using testing::StartsWith;
using Numbers = std::set<double>;
using Texts = std::vector<std::string>;

Item ItemNumber(int item) { return {.program = vorkel::kProgram, .lesson = 5, .item = item}; }

std::string Reason(const std::string& text) { return text.substr(0, text.find(" だから")); }

TEST(AddSubRoots, LikeTermsAddUpToOneTerm) {
  const std::vector<Recording> problems = EveryProblem(ItemNumber(3));
  EXPECT_EQ(problems.size(), 8 * 18 * 18);
  Numbers coefficients;
  Numbers radicands;
  for (const Recording& problem : problems) {
    const Texts texts = problem.Texts();
    ASSERT_EQ(texts.size(), 5);
    EXPECT_PRED1(IsSound, texts[1] + texts[2] + "=" + Reason(texts[4]));
    EXPECT_THAT(texts[2], MatchesRegex("=(0|-?[0-9]*![0-9]+ﾝ)"));
    const std::vector<double> numbers = NumbersIn(texts[4]);
    coefficients.insert({numbers.at(0), numbers.at(1)});
    radicands.insert(numbers.at(2));
  }
  EXPECT_EQ(coefficients, (Numbers{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(radicands, (Numbers{2, 3, 5, 6, 7, 10, 11, 13}));
}

TEST(AddSubRoots, LastLikeTermsAreRepeatedWithALetter) {
  for (int seed = 0; seed < kClockSeeds; ++seed) {
    const Texts texts = VisitItem(ItemNumber(3), {.seed = seed, .problems = 2}).Whole().Texts();
    ASSERT_EQ(texts.size(), 2 * 5 + 3);
    EXPECT_PRED1(IsSound, texts[11] + texts[12]);
    EXPECT_TRUE(IsTrue(texts[11] + texts[6], {{U'x', std::sqrt(NumbersIn(texts[6]).back())}}));
  }
}

// Checks one of the two drills on a√p + m√q + b√p + n√q. The first has no √q.
// `openings` is the number of ways to draw p, q and a.
void CheckMixedTerms(int drill, int openings) {
  const std::vector<Recording> problems = EveryProblemAtAnyTime(ItemNumber(4), drill);
  // m, b and n come from the clock, and two of its seeds only repeat what others give.
  EXPECT_EQ(problems.size(), openings * (kClockSeeds - 2));
  const auto at_most_two_terms = MatchesRegex("=-?[^-+]+([-+][^-+]+)?");
  Numbers coefficients;
  Numbers radicands;
  for (const Recording& problem : problems) {
    const Texts texts = problem.Texts();
    ASSERT_EQ(texts.size(), 6);
    const std::string posed = texts[0].substr(std::string_view("①　").size());
    EXPECT_PRED1(IsSound, posed + texts[1] + "=" + Reason(texts[3]) + texts[4]);
    ASSERT_THAT(texts[1], at_most_two_terms);
    ASSERT_EQ(texts[5], texts[1]);

    // a, p, b, p and then m, n or m, q, n, q.
    const std::vector<double> gathered = NumbersIn(texts[4]);
    ASSERT_EQ(gathered.size(), drill == 1 ? 6 : 8);
    ASSERT_EQ(gathered[1], gathered[3]);
    coefficients.insert({gathered[0], gathered[2], gathered[4], gathered[4 + drill]});
    radicands.insert(gathered[1]);
    if (drill == 2) {
      ASSERT_NE(gathered[5], gathered[1]);
      radicands.insert(gathered[5]);
    }
  }
  EXPECT_EQ(coefficients, (Numbers{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(radicands, (Numbers{2, 3, 5, 7, 11}));
}

TEST(AddSubRoots, RootsAndNumbersAreGatheredApart) { CheckMixedTerms(1, 5 * 10); }

TEST(AddSubRoots, UnlikeRootsAreGatheredApart) { CheckMixedTerms(2, 5 * 4 * 10); }

TEST(AddSubRoots, RuleOnUnlikeRootsNamesThoseOfTheLastProblem) {
  const Texts texts = VisitItem(ItemNumber(4), {.problems = 2}).Whole().Texts();
  const auto rule = texts.end() - 2;
  const std::vector<double> gathered = NumbersIn(rule[-2]);
  EXPECT_THAT(NumbersIn(*rule), testing::ElementsAre(gathered.at(1), gathered.at(5)));
}

TEST(AddSubRoots, SquareMultiplesNeverCancel) {
  const std::vector<Recording> problems = EveryProblem(ItemNumber(6));
  // 2 − 5 + 3 and 3 − 5 + 2 make way for sums that are drawn anyway.
  EXPECT_EQ(problems.size(), 3 * (5 * 4 * 4 - 2));
  Numbers sums;
  Numbers radicands;
  for (const Recording& problem : problems) {
    const Texts texts = problem.Texts();
    ASSERT_EQ(texts.size(), 8);
    EXPECT_PRED1(IsSound, texts[0] + texts[4] + texts[7]);
    EXPECT_THAT(texts[4], StartsWith(texts[1]));
    EXPECT_PRED1(IsSound, Reason(texts[3]) + texts[1]);
    EXPECT_PRED1(IsSound,
                 Reason(texts[6]) + "=" + Root(static_cast<int>(NumbersIn(texts[0]).at(1))));
    const double radicand = NumbersIn(texts[7]).back();
    sums.insert(std::round(ValueOf(texts[0]) / std::sqrt(radicand)));
    radicands.insert(radicand);
  }
  EXPECT_EQ(sums, (Numbers{-1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(radicands, (Numbers{2, 3, 5}));
}

TEST(AddSubRoots, RationalisedFractionJoinsTheRoot) {
  const std::vector<Recording> problems = EveryProblem(ItemNumber(8));
  EXPECT_EQ(problems.size(), 4 * 5 * 5);
  Numbers sums;
  Numbers radicands;
  for (const Recording& problem : problems) {
    const Texts texts = problem.Texts();
    ASSERT_EQ(texts.size(), 9);
    EXPECT_PRED1(IsSound, texts[0] + texts[4] + texts[7] + texts[8]);
    EXPECT_THAT(texts[4], StartsWith(texts[1]));
    EXPECT_PRED1(IsSound, Reason(texts[3]) + texts[1]);
    EXPECT_PRED1(IsSound, Reason(texts[6]) + "=" + texts[4].substr(texts[1].size() + 1));
    sums.insert(NumbersIn(texts[8]).at(0));
    radicands.insert(NumbersIn(texts[8]).at(1));
  }
  EXPECT_EQ(sums, (Numbers{5, 6, 7, 8, 9, 10, 11, 12, 13}));
  EXPECT_EQ(radicands, (Numbers{2, 3, 5, 7}));
}

TEST(AddSubRoots, EveryWorkedAnswerIsTrue) {
  for (const auto& [item, answers] : {std::pair(5, 4U), std::pair(7, 4U), std::pair(9, 2U)}) {
    const Texts chains = WorkedAnswers(VisitItem(ItemNumber(item)).Whole());
    EXPECT_EQ(chains.size(), answers);
    EXPECT_THAT(chains, testing::Each(testing::Truly(IsSound)));
  }
}

}  // namespace
}  // namespace tutor
