#include <algorithm>
#include <cmath>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "quenby/main_menu.h"
#include "tests/support/drill_sampler.h"
#include "tests/support/markup_value.h"
#include "tests/support/picture.h"
#include "tests/support/printers.h"

namespace tutor {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;
using Texts = std::vector<std::string>;

Item RootValues(int item) { return {quenby::kProgram, 6, item}; }

TEST(RootValuesDrills, ReadEachPlaceOffBoundsThatShowAllTheirDigits) {
  struct Case {
    int drill;
    std::string bound;
    double unit;
    double least;
    std::string goes_on;
  };
  for (const Case& drill : {Case{1, "[0-9]+", 1, 1, ".…"}, Case{2, "[1-6][.][0-9]", 0.1, 1, "…"},
                            Case{3, "1[.][0-9]{2}", 0.01, 1, "…"}}) {
    std::set<double> lower_bounds;
    for (const Recording& problem : EveryProblem(RootValues(1), drill.drill)) {
      const Texts texts = problem.Texts();
      ASSERT_THAT(texts.at(1), MatchesRegex(drill.bound + "<x<" + drill.bound));
      const std::vector<double> bounds = NumbersIn(texts[1]);
      EXPECT_NEAR(bounds[1] - bounds[0], drill.unit, 1e-9);
      const std::string lower = texts[1].substr(0, texts[1].find('<'));
      EXPECT_EQ(texts.at(2), lower);
      EXPECT_EQ(texts.at(3), "x=" + lower + drill.goes_on);
      lower_bounds.insert(bounds[0]);
    }
    ASSERT_EQ(lower_bounds.size(), 50U);
    EXPECT_DOUBLE_EQ(*lower_bounds.begin(), drill.least);
    EXPECT_DOUBLE_EQ(*lower_bounds.rbegin(), drill.least + 49 * drill.unit);
  }
}

TEST(RootValuesDrills, FindTheIntegerPartOfEveryRootBelow99ThatIsNotWhole) {
  const std::vector<Recording> problems = EveryProblem(RootValues(8));
  EXPECT_EQ(problems.size(), 97U - 8U);
  for (const Recording& problem : problems) {
    const Texts texts = problem.Texts();
    const double radicand = NumbersIn(texts.at(1)).at(0);
    const double whole = ValueOf(texts.at(4));
    EXPECT_TRUE(radicand >= 2 && radicand <= 98) << radicand;
    EXPECT_THAT(NumbersIn(texts[3]), ElementsAre(whole, radicand, whole + 1));
    EXPECT_TRUE(IsTrue(texts[3])) << texts[3];
  }
}

TEST(RootValuesTables, HoldExactSquaresAndLeadToTheDigitsOfRoot2) {
  struct Case {
    int item;
    double known;
    double unit;
    std::string result;
  };
  for (const Case& table : {Case{3, 1, 0.1, "1.4"}, Case{4, 1.4, 0.01, "1.41"}}) {
    int rows = 0;
    const Recording page = VisitItem(RootValues(table.item)).Whole();
    for (const WrittenFormula& formula : page.formulas) {
      if (formula.at.x == 880) {
        EXPECT_NEAR(NumbersIn(formula.markup).at(0), table.known + ++rows * table.unit, 1e-9);
        EXPECT_TRUE(IsTrue(formula.markup)) << formula;
      } else if (formula.at.x == 88) {
        EXPECT_TRUE(IsTrue(formula.markup.substr(0, formula.markup.find(' ')))) << formula;
        const std::vector<double> numbers = NumbersIn(formula.markup);
        EXPECT_NEAR(numbers.back() - numbers.front(), table.unit, 1e-9);
      }
    }
    EXPECT_EQ(rows, 9);
    EXPECT_EQ(page.Texts().back(), table.result);
  }
}

TEST(RootValuesSummary, GivesTheTrueFirstDigitsOfEachRoot) {
  int roots = 0;
  for (const std::string& text : VisitItem(RootValues(5)).Whole().Texts()) {
    if (text.ends_with("…")) {
      const std::vector<double> numbers = NumbersIn(text);
      const double rest = std::sqrt(numbers.at(0)) - numbers.at(1);
      EXPECT_TRUE(rest >= 0 && rest < 1e-7) << text;
      ++roots;
    }
  }
  EXPECT_EQ(roots, 5);
}

// The sides and then the areas, from the small square to the big one, as the figure last shows.
Texts LastFigure(const Visit& visit) {
  Texts labels;
  for (const Step& step : visit.steps) {
    if (!step.All<Circle>().empty() && !step.formulas.empty() && step.formulas[0].at.x > 700) {
      labels = step.Texts();
    }
  }
  return labels;
}

TEST(RootValuesAreas, AskUntilTheAreaIsTypedDigitForDigitOrSkipped) {
  struct Case {
    Texts answers;
    Texts figure;
  };
  const std::vector<Case> cases{
      {{"1", "4"}, {"!1ﾝ=1", "!2ﾝ", "!4ﾝ=2", "1", "2", "4"}},
      {{"-1.0", "-2/2"}, {"①", "!2ﾝ", "②", "2"}},
      {{"4", "1.0", "01", "2/2", "1", "1", "8/2", "4"}, {"!1ﾝ=1", "!2ﾝ", "!4ﾝ=2", "1", "2", "4"}},
      {{"3", "-1", "1/0", "-1"}, {"!3ﾝ", "!2ﾝ", "!1/0ﾝ", "3", "2", "1/0"}},
      {{"-1/", "", "-1", "5", "", "-1"}, {"①", "!2ﾝ", "②", "2"}},
  };
  for (const Case& typed : cases) {
    const Visit visit = VisitItem(RootValues(2), {.answers = typed.answers});
    EXPECT_EQ(std::ranges::count(visit.steps, Prompt::kQuestion, &Step::prompt),
              std::ssize(typed.answers));
    EXPECT_EQ(LastFigure(visit), typed.figure);
  }
}

TEST(RootValuesAreas, LeaveNothingOfEarlierEntriesOrOfTheSideBeforeItsValue) {
  const Texts answers{"888888888", "1/0", "", "-8.8/8888", "1", "888888888", "", "4"};
  const Visit visit = VisitItem(RootValues(2), {.answers = answers});
  const std::span<const Step> steps = visit.steps;
  for (const double scale : kScales) {
    Picture picture(scale);
    // After the task and its bounds, each step draws the figure anew, twice for a right answer.
    for (std::size_t last = 2; last < 2 + answers.size() + 3; ++last) {
      picture.Clear().Paint(steps[0].paintings).Paint(steps[1].paintings);
      const auto alone = picture.Paint(steps[last].paintings).Pixels();
      picture.Clear();
      for (const Step& step : steps.first(last + 1)) {
        picture.Paint(step.paintings);
      }
      EXPECT_EQ(picture.InkBeyond(alone), std::nullopt) << "step " << last << ", scale " << scale;
    }
  }
}

TEST(RootValuesAreas, KeepTheLongestEntryOnThePage) {
  const Recording page = VisitItem(RootValues(2), {.answers = {"1", "888888888"}}).Whole();
  for (const Text& glyph : page.All<Text>()) {
    EXPECT_LE(glyph.at.x + 27, kVisiblePage.width) << glyph;
  }
}

}  // namespace
}  // namespace tutor
