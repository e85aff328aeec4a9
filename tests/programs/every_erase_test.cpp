// Whatever an item erases, it erases whole: at no key wait does a stroke stand on its page with a
// piece cut off, at any scale, whatever pen an earlier item left in force.

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/programs/catalogue/catalogue.h"
#include "tests/support/picture.h"
#include "tests/support/stroke_owners.h"

namespace tutor {
namespace {

// Items that leave the narrowest and the widest pen in force, 2 and 5, for the items after them.
std::vector<Item> PenSetters() {
  const Program quenby = ProgramNamed("quenby");
  const Program vorkel = ProgramNamed("vorkel");
  return {{quenby, 4, 1}, {quenby, 3, 1}, {vorkel, 3, 2}, {vorkel, 1, 2}};
}

// Visits `earlier`, goes back to the main menu and visits `item`.
Visit VisitAfter(const Item& earlier, const Item& item) {
  const int end_of_lesson = ItemsOfLesson(earlier) + 1;
  return VisitItem({.program = item.program, .lesson = earlier.lesson, .item = item.item},
                   {.problems = 2, .items_before = {earlier.item, end_of_lesson, item.lesson}});
}

// The item as it comes, with the pen that the program starts with, and after other pens.
std::vector<std::pair<std::string, Visit>> VisitsWithEachPen(const Item& item) {
  std::vector<std::pair<std::string, Visit>> visits{{"", VisitItem(item, {.problems = 2})}};
  for (const Item& earlier : PenSetters()) {
    if (earlier.program.title == item.program.title) {
      visits.emplace_back(" after " + NameOf(earlier), VisitAfter(earlier, item));
    }
  }
  return visits;
}

using EveryErase = testing::TestWithParam<Item>;

TEST_P(EveryErase, LeavesNoPieceOfAStroke) {
  const std::vector<std::pair<std::string, Visit>> visits = VisitsWithEachPen(GetParam());
  for (const double scale : kScales) {
    StrokeOwners owners(scale);
    for (const auto& [route, visit] : visits) {
      owners.Restart();
      for (std::size_t step = 0; step < visit.steps.size(); ++step) {
        for (const Painting& painting : visit.steps[step].paintings) {
          owners.Add(painting);
        }
        for (const std::string& pieces : owners.TakeLeftPieces()) {
          std::ostringstream where;  // Shows a scale as 1.43, not with all its digits.
          where << "step " << step + 1 << route << " at scale " << scale;
          ADD_FAILURE() << where.str() << ": " << pieces;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryErase, testing::ValuesIn(AllItems()),
                         [](const auto& test) { return NameOf(test.param); });

}  // namespace
}  // namespace tutor
