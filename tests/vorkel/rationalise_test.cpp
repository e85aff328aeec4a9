#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "framework/arithmetic/markup.h"
#include "tests/support/drill_sampler.h"
#include "tests/support/markup_value.h"
#include "vorkel/main_menu.h"

namespace tutor {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using Numbers = std::set<double>;

Item ItemNumber(int item) { return {.program = vorkel::kProgram, .lesson = 3, .item = item}; }

void ExpectSound(const std::string& chain) {
  EXPECT_TRUE(IsTrue(chain)) << chain;
  EXPECT_TRUE(ReadsWell(chain)) << chain;
}

// A fraction with one root above its bar and none below, that cannot be reduced.
void ExpectRationalised(const std::string& answer) {
  EXPECT_THAT(answer, testing::MatchesRegex("ﾀ[0-9]*![0-9]+ﾝ/[0-9]+ﾀ"));
  const std::vector<double> numbers = NumbersIn(answer);
  EXPECT_TRUE(numbers.size() == 2 || numbers.front() != numbers.back()) << answer;
}

// `exact` ends in a multiple of a root, and `approximate` goes on with that root's value to
// three places. A slip in the last digit of the product makes it false.
void ExpectApproximated(const std::string& exact, const std::string& approximate) {
  ExpectSound(exact);
  ExpectSound(approximate);
  const double root = std::sqrt(NumbersIn(exact).back());
  const double factor = ValueOf(exact.substr(0, exact.find('='))) / root;
  EXPECT_NEAR(NumbersIn(approximate).back(), factor * std::round(root * 1000) / 1000, 1e-9)
      << exact << ' ' << approximate;
}

TEST(Rationalise, WholeNumberOverRootComesOutInLowestTerms) {
  const std::vector<Recording> problems = EveryProblem(ItemNumber(1));
  EXPECT_EQ(problems.size(), 4 * 6);
  for (const Recording& problem : problems) {
    const std::string chain = problem.Rows().at(1);
    ExpectSound(chain);
    ExpectRationalised(problem.Texts().back());
    EXPECT_THAT(NumbersIn(chain).at(0), AnyOf(2, 3, 5, 7, 11, 13, 17));
    EXPECT_THAT(NumbersIn(chain).at(1), AnyOf(2, 3, 5, 7));
  }
}

TEST(Rationalise, RuleIsExplainedOnTheLastProblem) {
  const Visit visit = VisitItem(ItemNumber(1), {.problems = 3});
  const std::vector<std::string> texts = visit.Whole().Texts();
  const auto why = std::ranges::find(texts, "なぜ？");
  ASSERT_NE(why, texts.end());
  EXPECT_EQ(why[1] + "=", why[-4]);
  ExpectSound(why[1] + why[2] + why[3]);
}

TEST(Rationalise, RootOverRootComesOutInLowestTerms) {
  struct Case {
    int drill;
    std::size_t problems;
    Numbers radicands_above;
    Numbers radicands_below;
  };
  for (const Case& c :
       {Case{1, 20, {2, 3, 5, 7, 11, 13}, {2, 3, 5, 7}}, Case{2, 27, {2, 3, 5, 7}, {2, 3, 5}},
        Case{3, 27, {2, 3, 5, 7}, {2, 3, 5}}}) {
    const std::vector<Recording> problems = EveryProblem(ItemNumber(2), c.drill);
    EXPECT_EQ(problems.size(), c.problems);
    Numbers above;
    Numbers below;
    for (const Recording& problem : problems) {
      const std::vector<std::string> texts = problem.Texts();
      const std::string& posed = texts.at(1);
      ExpectSound(posed + texts.back());
      ExpectRationalised(texts.back());
      above.insert(NumbersIn(posed.substr(posed.find('!'))).front());
      below.insert(NumbersIn(posed).back());
    }
    EXPECT_EQ(above, c.radicands_above);
    EXPECT_EQ(below, c.radicands_below);
  }
}

TEST(Rationalise, FractionWithBoxesEqualsItsProblem) {
  for (const Recording& problem : EveryProblem(ItemNumber(2), 3)) {
    const std::vector<std::string> texts = problem.Texts();
    ASSERT_EQ(texts.size(), 11);
    ExpectSound(texts[1] + Fraction(texts[2] + texts[9], texts[4] + texts[8]));
  }
}

TEST(Rationalise, NotesNameTheNumbersOfTheProblemBesideThem) {
  const std::vector<std::string> texts = VisitItem(ItemNumber(2), {.problems = 2}).Whole().Texts();
  const auto note = [&texts](const std::string& word) {
    return std::ranges::find_if(texts,
                                [&word](auto& text) { return text.find(word) != text.npos; });
  };
  const auto numerator = note("分子は");
  EXPECT_EQ(NumbersIn(*numerator), NumbersIn(numerator[-2]));
  const auto denominator = note("分母は");
  const std::vector<double> posed = NumbersIn(denominator[-2]);
  EXPECT_THAT(NumbersIn(*denominator), ElementsAre(posed.at(1), posed.at(2)));
  const auto cancelled = note("で約分する");
  EXPECT_EQ(NumbersIn(*cancelled).at(0), NumbersIn(cancelled[-10]).at(0));
}

TEST(Rationalise, RootsAreSimplifiedAndMultipliedOutExactly) {
  Numbers radicands;
  for (const Recording& problem : EveryProblem(ItemNumber(6), 1)) {
    const std::vector<std::string> texts = problem.Texts();
    ASSERT_EQ(texts.size(), 10);
    const std::string known_root = Root(static_cast<int>(NumbersIn(texts[3]).at(0)));
    ExpectApproximated(texts[1] + texts[7] + known_root, texts[8] + texts[5] + texts[9]);
    EXPECT_THAT(texts[0], HasSubstr(texts[3] + texts[5].substr(1, 5)));
    radicands.insert(NumbersIn(texts[1]).at(0));
  }
  EXPECT_EQ(radicands, (Numbers{8, 18, 32, 50, 200, 12, 27, 48, 75, 300}));
}

TEST(Rationalise, FractionsAreRationalisedAndMultipliedOutExactly) {
  const std::vector<Recording> problems = EveryProblem(ItemNumber(6), 2);
  EXPECT_EQ(problems.size(), 2 * 7);
  Numbers factors;
  for (const Recording& problem : problems) {
    const std::vector<std::string> rows = problem.Rows();
    ExpectApproximated(rows.at(1), rows.at(2).substr(1));
    factors.insert(NumbersIn(rows.at(2)).at(0));
  }
  EXPECT_EQ(factors, (Numbers{2, 3, 4, 5, 6, 7, 8}));
}

TEST(Rationalise, DecimalPointProblemsAreMultipliedOutExactly) {
  Numbers radicands;
  for (const Recording& problem : EveryProblem(ItemNumber(9))) {
    const std::vector<std::string> texts = problem.Texts();
    ASSERT_EQ(texts.size(), 18);
    ExpectApproximated(texts[3] + texts[13] + Root(texts[14]),
                       Markup(texts[15], "*", texts[16], "=", texts[17]));
    radicands.insert(NumbersIn(texts[3]).at(0));
  }
  EXPECT_EQ(radicands.size(), 8 + 4 + 4);
  EXPECT_THAT(radicands, IsSupersetOf({8, 18, 32, 50, 80, 180, 320, 500}));
}

TEST(Rationalise, DecimalPointProblemsComeInACycleThatEachVisitStartsAfresh) {
  std::vector<double> radicands;
  const Visit visit = VisitItem(ItemNumber(9), {.problems = 12, .items_before = {9}});
  for (const WrittenFormula& formula : visit.Whole().formulas) {
    if (formula.at == Point{44, 180}) {
      radicands.push_back(NumbersIn(formula.markup).at(0));
    }
  }
  EXPECT_THAT(radicands, ElementsAre(200, 2000, 20000, 200000, 0.02, 0.2, 0.0002, 0.002,
                                     AnyOf(8, 18, 32, 50), AnyOf(80, 180, 320, 500), 200, 2000));
}

TEST(Rationalise, EachLineOfTheFixedWorkingsEqualsItsProblem) {
  for (const int item : {3, 4, 5, 7}) {
    double problem = 0;
    for (std::string text : VisitItem(ItemNumber(item)).Whole().Texts()) {
      if (text.starts_with('(')) {
        text.erase(0, text.find(')') + 1);
      }
      if (text.starts_with('=')) {
        const bool approximate = text.find('.') != std::string::npos;
        EXPECT_NEAR(ValueOf(text.substr(1)), problem, approximate ? 5e-4 : 1e-9) << text;
      } else if (text.ends_with("ﾝ") || text.ends_with("ﾀ")) {
        problem = ValueOf(text);
      }
    }
  }
}

}  // namespace
}  // namespace tutor
