#include "framework/text/formula_box.h"

#include <gmock/gmock.h>

#include "tests/support/printers.h"
#include "tests/support/recording_platform.h"

namespace tutor {
namespace {

using testing::ElementsAre;

constexpr BoxStyle kBox{{}, kAnswer, kEmphasis, kYellow};

struct FormulaBox : testing::Test, RecordedScreen {};

TEST_F(FormulaBox, CentresItsFormula) {
  struct Case {
    Size size;
    std::string markup;
    Point nudge;
    Point formula;
  };
  for (const Case& test : std::vector<Case>{
           {{40, 45}, "1", {}, {106.5, 200}},
           {{40, 50}, "1", {10, -2}, {116.5, 201}},
           {{40, 41}, "123", {}, {100, 198}},
           {{100, 352}, "ﾀ2/5ﾀ", {}, {134, 351}},
       }) {
    const BoxStyle box = kBox.Sized(test.size.width, test.size.height);
    EXPECT_EQ(DrawFormulaInBox(screen, {100, 200}, box, test.markup, test.nudge),
              (Point{100 + test.size.width, 200}));
    const Recording drawn = platform.TakeRecording();
    EXPECT_THAT(drawn.All<Box>(),
                ElementsAre(Box{RectAt({100, 200}, test.size), kEmphasis, kYellow}));
    EXPECT_THAT(drawn.formulas, ElementsAre(WrittenFormula{test.formula, kAnswer, test.markup}));
  }
}

TEST_F(FormulaBox, StandsAroundTheLineWhateverItHolds) {
  for (const char* markup : {"", "ﾀ2/5ﾀ"}) {
    EXPECT_EQ(DrawFormulaInBoxAtLine(screen, {0, 100}, kBox.Sized(60, 90), markup),
              (Point{60, 100}));
    EXPECT_EQ(recording().All<Box>().back().rect, (Rect{{0, 77}, {60, 167}}));
  }
  EXPECT_EQ(recording().formulas.back().at, (Point{14, 100}));
}

TEST_F(FormulaBox, StacksTwoFormulasOrCentresALoneOne) {
  DrawTwoFormulasInBox(screen, {0, 0}, kBox.Sized(127, 100), "1", "23");
  DrawTwoFormulasInBox(screen, {0, 0}, kBox.Sized(127, 100), "4", "");
  EXPECT_THAT(recording().formulas, ElementsAre(WrittenFormula{{50, 3}, kAnswer, "1"},
                                                WrittenFormula{{36.5, 47}, kAnswer, "23"},
                                                WrittenFormula{{50, 28}, kAnswer, "4"}));
}

TEST_F(FormulaBox, KeepsTallBracketsThroughMeasuring) {
  screen.formula.kakko = true;
  DrawTwoFormulasInBox(screen, {0, 0}, kBox.Sized(100, 100), "()", "()");
  EXPECT_THAT(recording().All<Text>(),
              testing::Each(testing::Field(&Text::magnification, Magnification{3, 4})));
  EXPECT_FALSE(screen.formula.kakko);
}

}  // namespace
}  // namespace tutor
