#include "framework/text/label_text.h"

#include <gmock/gmock.h>

#include "tests/support/printers.h"
#include "tests/support/recording_platform.h"

namespace tutor {
namespace {

using testing::ElementsAre;
using testing::Field;

struct LabelText : testing::Test, RecordedScreen {};

TEST_F(LabelText, PlacesEachKindOfCharacter) {
  EXPECT_EQ(MeasureLabelText("-3.515"), 108);
  EXPECT_EQ(DrawLabelText(screen, {0, 0}, kBody, "(a) y面"), (Point{110, 0}));
  EXPECT_THAT(recording().All<Text>(),
              ElementsAre(Text{{-8, 0}, {3, 2}, kBody, "("}, Text{{16, -12}, {7, 4}, kBody, "a"},
                          Text{{32, 0}, {3, 2}, kBody, ")"}, Text{{60, -6}, {3, 2}, kBody, "y"},
                          Text{{80, 0}, {2, 2}, kBody, "面"}));
  EXPECT_EQ(recording().paintings[1].font, (Font{Face::kSerif, 8, true, true}));
  EXPECT_EQ(recording().paintings[2].font, (Font{Face::kGothic, 15, true, false}));
}

TEST_F(LabelText, CentresOneOrTwoLinesInABox) {
  const BoxStyle box{{100, 80}};
  EXPECT_EQ(DrawLabelTextInBox(screen, {0, 0}, box, "1"), (Point{100, 0}));
  DrawTwoLabelTextsInBox(screen, {0, 0}, box, "1", "面");
  DrawTwoLabelTextsInBox(screen, {0, 0}, box, "1", "");
  EXPECT_THAT(recording().All<Text>(),
              ElementsAre(Field(&Text::at, Point{40, 27}), Field(&Text::at, Point{40, 7}),
                          Field(&Text::at, Point{35, 37}), Field(&Text::at, Point{40, 22})));
}

TEST_F(LabelText, BracketsATextWithAMinusAnywhere) {
  EXPECT_EQ(ParenthesizeNegative("2-3"), "(2-3)");
  EXPECT_EQ(ParenthesizeNegative("3"), "3");
}

}  // namespace
}  // namespace tutor
