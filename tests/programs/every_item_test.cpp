// What must hold for every item of every lesson, checked on the pixels of its page.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/programs/catalogue/catalogue.h"
#include "tests/support/drill_sampler.h"
#include "tests/support/picture.h"
#include "tests/support/printers.h"

namespace tutor {
namespace {

// The items that are meant to go on under or beside what stands on the page.
constexpr std::array kItemsThatKeepThePage{"Quenby_1_1", "Quenby_1_2"};

// The items that are meant to keep a problem's figure until the next problem draws its own.
constexpr std::array kItemsThatKeepTheFigure{"Quenby_4_4"};

int CountDrills(const Item& item) {
  return static_cast<int>(
      std::ranges::count(VisitItem(item).steps, Prompt::kNextStep, &Step::prompt));
}

// Some problems as they come, and the longest of many, which reach furthest.
std::vector<Problem> SampleProblems(const Item& item, int drill) {
  constexpr std::size_t kAsTheyCome = 12;
  constexpr std::size_t kLongest = 4;
  std::vector<Problem> problems;
  WorkDrill(item, drill, [&problems](const Problem& problem) {
    problems.push_back(problem);
    return problems.size() < 300;
  });
  std::stable_sort(problems.begin() + kAsTheyCome, problems.end(),
                   [](auto& a, auto& b) { return a.paintings.size() > b.paintings.size(); });
  problems.resize(kAsTheyCome + kLongest);
  return problems;
}

// The far corner of what a painting inks, or the origin if it only erases.
Point Reach(const Painting& painting) {
  if (const auto* text = std::get_if<Text>(&painting.shape);
      text != nullptr && text->text != "　") {
    const float em = painting.font.size;
    const float width = text->text.size() == 1 ? em / 2 : em;
    return text->at + Point{width * text->magnification.across, em * text->magnification.down};
  }
  if (const auto* line = std::get_if<Line>(&painting.shape)) {
    return {std::max(line->from.x, line->to.x), std::max(line->from.y, line->to.y)};
  }
  const auto* box = std::get_if<Box>(&painting.shape);
  return box != nullptr && box->colour != kPaper ? box->rect.to : Point{};
}

using EveryItem = testing::TestWithParam<Item>;

TEST_P(EveryItem, LeadsBackToItsSubMenuAndStaysOnThePage) {
  for (const int seed : {0, 1, 2}) {
    const Recording whole = VisitItem(GetParam(), {.seed = seed, .problems = 30}).Whole();
    EXPECT_TRUE(GetParam().item == 0 || !whole.formulas.empty());
    for (const Painting& painting : whole.paintings) {
      const Point reach = Reach(painting);
      ASSERT_TRUE(reach.x <= kVisiblePage.width && reach.y <= kVisiblePage.height) << reach;
    }
  }
}

TEST_P(EveryItem, LeavesNothingOfTheItemBefore) {
  const Item& item = GetParam();
  if (item.item == 0 || std::ranges::count(kItemsThatKeepThePage, NameOf(item)) != 0) {
    return;
  }
  for (const double scale : kScales) {
    Picture picture(scale);
    for (int before = 0; before <= ItemsOfLesson(item); ++before) {
      const Visit visit = VisitItem(
          item, {.items_before = before == 0 ? std::vector<int>{} : std::vector<int>{before}});
      const auto alone = picture.Clear().Paint(visit.steps.front().paintings).Pixels();
      for (const Step& step : visit.earlier) {
        picture.Paint(step.paintings);
      }
      EXPECT_EQ(picture.Paint(visit.steps.front().paintings).InkBeyond(alone), std::nullopt)
          << "after item " << before << " at scale " << scale;
    }
  }
}

TEST_P(EveryItem, LeavesNothingOfTheProblemBefore) {
  const bool keeps_figure = std::ranges::count(kItemsThatKeepTheFigure, NameOf(GetParam())) != 0;
  for (int drill = CountDrills(GetParam()); drill > 0; --drill) {
    const std::vector<Problem> problems = SampleProblems(GetParam(), drill);
    for (const double scale : kScales) {
      Picture picture(scale);
      for (std::size_t place = 0; place < problems.size(); ++place) {
        const Problem& before = problems[place];
        const Problem& next = problems[(place + 1) % problems.size()];
        const auto posed =
            std::span(next.paintings)
                .first(keeps_figure ? next.paintings.size() : next.first_step_paintings);
        const auto alone = picture.Clear().Paint(posed).Pixels();
        if (const auto ink =
                picture.Clear().Paint(before.paintings).Paint(posed).InkBeyond(alone)) {
          ADD_FAILURE() << "drill " << drill << " at scale " << scale << " leaves ink in " << *ink
                        << " of " << testing::PrintToString(before.formulas);
          break;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryItem, testing::ValuesIn(AllItems()),
                         [](const auto& test) { return NameOf(test.param); });

}  // namespace
}  // namespace tutor
