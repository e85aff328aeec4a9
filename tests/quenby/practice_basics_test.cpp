#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/text/formula.h"
#include "quenby/main_menu.h"
#include "tests/support/markup_value.h"
#include "tests/support/picture.h"
#include "tests/support/printers.h"
#include "tests/support/pupil.h"
#include "tests/support/recording_platform.h"

namespace tutor {
namespace {

TEST(PracticeBasics, RevealsTrueAnswersGroupByGroup) {
  const std::vector<Step> groups = VisitItem({quenby::kProgram, 5, 1}).steps;
  ASSERT_EQ(groups.size(), 5U);

  // Each line of the left column is a label, a problem and an answer, after the group's number.
  const std::vector<std::string> square_roots = groups[0].Texts();
  const std::vector<std::string> values = groups[1].Texts();
  for (std::size_t line = 0; line < 4; ++line) {
    const std::size_t label = 1 + 3 * line;
    const std::string& root = square_roots.at(label + 3);  // The title comes first.
    EXPECT_TRUE(IsTrue("(" + root + ")^2=" + square_roots.at(label + 2))) << root;
    EXPECT_TRUE(IsTrue(values.at(label + 1) + values.at(label + 2))) << values[label + 1];
  }

  const std::vector<std::string> squares = groups[2].Texts();
  EXPECT_TRUE(IsTrue(squares.at(1) + squares.at(2)));
  EXPECT_TRUE(IsTrue(squares.at(3) + squares.at(4)));
  EXPECT_TRUE(IsTrue(groups[3].Texts().back()));
}

TEST(PracticeBasics, LosesNothingOfItsLowestLineToTheKeyPrompt) {
  const Recording page = VisitItem({quenby::kProgram, 5, 1}).Whole();
  for (const double scale : kScales) {
    Picture picture(scale);
    const auto finished = picture.Clear().Paint(page.paintings).Pixels();
    RecordedScreen unerased;
    for (const WrittenFormula& formula : page.formulas) {
      DrawFormula(unerased.screen, formula.at, formula.colour, formula.markup);
    }
    picture.Paint(unerased.recording().paintings);
    EXPECT_EQ(picture.InkBeyond(finished), std::nullopt) << "scale " << scale;
  }
}

}  // namespace
}  // namespace tutor
