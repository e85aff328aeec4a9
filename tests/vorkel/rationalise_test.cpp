#include <cmath>
#include <numeric>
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

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::SizeIs;
using Numbers = std::set<double>;

Item RationaliseItem(int item) { return {vorkel::kProgram, 3, item}; }

// The formula that follows a drill's heading or label.
std::string Posed(const Recording& problem) { return problem.TextAfter("例"); }

// A fraction with one root above its bar and none below, that cannot be reduced.
void ExpectRationalised(const std::string& answer) {
  EXPECT_THAT(answer, testing::MatchesRegex("ﾀ[0-9]*![0-9]+ﾝ/[0-9]+ﾀ"));
  const std::vector<double> numbers = NumbersIn(answer);
  const int coefficient = answer.starts_with("ﾀ!") ? 1 : static_cast<int>(numbers.front());
  EXPECT_EQ(std::gcd(coefficient, static_cast<int>(numbers.back())), 1) << answer;
}

// `exact` ends in a multiple of a root, and `approximate` goes on with that root's value to
// three places. A slip in the last digit of the product makes it false.
void ExpectApproximated(const std::string& exact, const std::string& approximate) {
  EXPECT_PRED1(IsSound, exact);
  EXPECT_PRED1(IsSound, approximate);
  const double root = std::sqrt(NumbersIn(exact).back());
  const double factor = ValueOf(exact.substr(0, exact.find('='))) / root;
  EXPECT_NEAR(NumbersIn(approximate).back(), factor * std::round(root * 1000) / 1000, 1e-9)
      << exact << ' ' << approximate;
}

TEST(Rationalise, WholeNumberOverRootComesOutInLowestTerms) {
  const std::vector<Recording> problems = EveryProblem(RationaliseItem(1));
  EXPECT_EQ(problems.size(), 4 * 6);
  for (const Recording& problem : problems) {
    const std::string answer = problem.Texts().back();
    EXPECT_PRED1(IsSound, Posed(problem) + answer);
    ExpectRationalised(answer);
    EXPECT_THAT(NumbersIn(Posed(problem)),
                ElementsAre(AnyOf(2, 3, 5, 7, 11, 13, 17), AnyOf(2, 3, 5, 7)));
  }
}

TEST(Rationalise, RuleIsExplainedOnTheLastProblem) {
  for (const int seed : {0, 1, 2}) {
    const auto [last_problem, closing] = EndOfDrill(RationaliseItem(1), 1, seed);
    const auto [fraction, extended, result, reason, reason_end] = closing.LastTexts<5>();
    EXPECT_EQ(fraction + "=", Posed(last_problem));
    EXPECT_PRED1(IsSound, Markup(fraction, extended, result));
  }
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
    const std::vector<Recording> problems = EveryProblem(RationaliseItem(2), c.drill);
    EXPECT_EQ(problems.size(), c.problems);
    Numbers above;
    Numbers below;
    for (const Recording& problem : problems) {
      const std::string posed = Posed(problem);
      const std::string answer = problem.Texts().back();
      EXPECT_PRED1(IsSound, posed + answer);
      ExpectRationalised(answer);
      above.insert(NumbersIn(posed.substr(posed.find('!'))).front());
      below.insert(NumbersIn(posed).back());
    }
    EXPECT_EQ(above, c.radicands_above);
    EXPECT_EQ(below, c.radicands_below);
  }
}

TEST(Rationalise, FractionWithBoxesEqualsItsProblem) {
  for (const Recording& problem : EveryProblem(RationaliseItem(2), 3)) {
    const std::string factor_above = problem.TextAfter(Posed(problem));
    const std::string factor_below = problem.TextAfter("②");
    const auto [box_below, box_above, result] = problem.LastTexts<3>();
    EXPECT_PRED1(IsSound,
                 Posed(problem) + Fraction(factor_above + box_above, factor_below + box_below));
  }
}

TEST(Rationalise, NotesNameTheNumbersOfTheProblemBesideThem) {
  for (const int seed : {0, 1, 2}) {
    const auto problem_and_note = [seed](int drill) {
      const DrillEnding ending = EndOfDrill(RationaliseItem(2), drill, seed);
      return std::pair(Posed(ending.last_problem), ending.closing.Texts().front());
    };
    const auto [bare_roots, new_numerator] = problem_and_note(1);
    EXPECT_EQ(NumbersIn(new_numerator), NumbersIn(bare_roots));

    const auto [coefficient_below, new_denominator] = problem_and_note(2);
    const std::string denominator = coefficient_below.substr(coefficient_below.find('/'));
    EXPECT_EQ(NumbersIn(new_denominator), NumbersIn(denominator));

    const auto [coefficient_above, reduced_by] = problem_and_note(3);
    EXPECT_THAT(NumbersIn(reduced_by), ElementsAre(NumbersIn(coefficient_above).front()));
  }
}

TEST(Rationalise, RootsAreSimplifiedAndMultipliedOutExactly) {
  Numbers radicands;
  for (const Recording& problem : EveryProblem(RationaliseItem(6), 1)) {
    // The line reads √18= ① √2= ② ×1.414= ③.
    const int radicand = static_cast<int>(NumbersIn(problem.TextAfter("①")).at(0));
    const float value = NumbersIn(problem.TextAfter("②")).at(0);
    const auto [coefficient, factor, product] = problem.LastTexts<3>();
    ExpectApproximated(Markup(Posed(problem), coefficient, Root(radicand)),
                       Markup(factor, "*", value, "=", product));
    EXPECT_THAT(problem.Texts().front(), HasSubstr(Markup(Root(radicand), "=", value, "として")));
    radicands.insert(NumbersIn(Posed(problem)).at(0));
  }
  EXPECT_EQ(radicands, (Numbers{8, 18, 32, 50, 200, 12, 27, 48, 75, 300}));
}

TEST(Rationalise, FractionsAreRationalisedAndMultipliedOutExactly) {
  const std::vector<Recording> problems = EveryProblem(RationaliseItem(6), 2);
  EXPECT_EQ(problems.size(), 2 * 7);
  Numbers factors;
  for (const Recording& problem : problems) {
    const auto [posed, extended, rationalised, reduced, multiple, product] = problem.LastTexts<6>();
    ExpectApproximated(Markup(posed, extended, rationalised, reduced),
                       multiple.substr(1) + product);
    factors.insert(NumbersIn(reduced).at(0));
  }
  EXPECT_EQ(factors, (Numbers{2, 3, 4, 5, 6, 7, 8}));
}

TEST(Rationalise, DecimalPointProblemsAreMultipliedOutExactly) {
  Numbers radicands;
  for (const Recording& problem : EveryProblem(RationaliseItem(9))) {
    const std::string posed = problem.TextAfter("求めなさい。");
    const auto [coefficient, radicand, factor, value, product] = problem.LastTexts<5>();
    ExpectApproximated(Markup(posed, coefficient, Root(radicand)),
                       Markup(factor, "*", value, "=", product));
    radicands.insert(NumbersIn(posed).at(0));
  }
  EXPECT_EQ(radicands.size(), 8 + 4 + 4);
  EXPECT_THAT(radicands, IsSupersetOf({8, 18, 32, 50, 80, 180, 320, 500}));
}

TEST(Rationalise, DecimalPointProblemsComeInACycleThatEachVisitStartsAfresh) {
  constexpr Point kProblemPlace{44, 180};
  std::vector<double> radicands;
  const Visit visit = VisitItem(RationaliseItem(9), {.problems = 12, .items_before = {9}});
  for (const WrittenFormula& formula : visit.Whole().formulas) {
    if (formula.at == kProblemPlace) {
      radicands.push_back(NumbersIn(formula.markup).at(0));
    }
  }
  EXPECT_THAT(radicands, ElementsAre(200, 2000, 20000, 200000, 0.02, 0.2, 0.0002, 0.002,
                                     AnyOf(8, 18, 32, 50), AnyOf(80, 180, 320, 500), 200, 2000));
}

TEST(Rationalise, EveryFixedWorkingIsTrue) {
  for (const auto& [item, answers] : {std::pair(3, 2), std::pair(4, 3), std::pair(5, 3)}) {
    const std::vector<std::string> chains = WorkedAnswers(VisitItem(RationaliseItem(item)).Whole());
    EXPECT_THAT(chains, SizeIs(answers));
    for (const std::string& chain : chains) {
      EXPECT_PRED1(IsSound, chain);
    }
  }
}

TEST(Rationalise, TextbookApproximationsAreMultipliedOutExactly) {
  const std::vector<std::string> chains = WorkedAnswers(VisitItem(RationaliseItem(7)).Whole());
  EXPECT_THAT(chains, SizeIs(3));
  for (const std::string& chain : chains) {
    const std::size_t approximation = chain.rfind('=', chain.find("2.236"));
    EXPECT_PRED1(IsSound, chain.substr(0, approximation));
    EXPECT_PRED1(IsSound, chain.substr(approximation + 1));
    EXPECT_NEAR(ValueOf(chain.substr(0, chain.find('='))), NumbersIn(chain).back(), 5e-4) << chain;
  }
}

}  // namespace
}  // namespace tutor
