#include "framework/figures/column_calculation.h"

#include <gtest/gtest.h>

#include "tests/support/printers.h"
#include "tests/support/recording_platform.h"

namespace tutor {
namespace {

TEST(ColumnCalculation, AlignsBothRowsBehindTheOperatorAndItsBracket) {
  RecordedScreen page;
  page.platform.SetPenWidth(1);
  const Point lower_start = DrawColumnCalculation(page.screen, {.at = {94, 200},
                                                                .upper_row = "12",
                                                                .operation = "+",
                                                                .lower_row = "34",
                                                                .row_distance = 50,
                                                                .colour = kNote,
                                                                .rule_colour = kGreen});
  EXPECT_EQ(lower_start, (Point{148, 250}));
  const std::vector<WrittenFormula> formulas = {{{148, 200}, kNote, "12"},
                                                {{94, 256}, kNote, "+"},
                                                {{121, 256}, kNote, ")"},
                                                {{148, 250}, kNote, "34"}};
  EXPECT_EQ(page.recording().formulas, formulas);
  EXPECT_EQ(page.recording().All<Line>().back(), (Line{{121, 300}, {205, 300}, kGreen}));
  EXPECT_EQ(page.recording().paintings.back().pen, 3);
  EXPECT_EQ(page.platform.GetPenWidth(), 1);
}

TEST(ColumnCalculation, RulesOffTheWiderRowWhicheverItIs) {
  const auto rule_end = [](const std::string& upper, const std::string& lower) {
    RecordedScreen page;
    DrawColumnCalculation(page.screen, {.upper_row = upper, .lower_row = lower});
    return page.recording().All<Line>().back().to.x;
  };
  EXPECT_EQ(rule_end("", ""), 57);
  EXPECT_EQ(rule_end("123", "4"), 57 + 3 * 27);
  EXPECT_EQ(rule_end("4", "123"), 57 + 3 * 27);
}

}  // namespace
}  // namespace tutor
