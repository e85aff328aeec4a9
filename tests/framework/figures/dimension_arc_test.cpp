#include "framework/figures/dimension_arc.h"

#include <cmath>

#include <gmock/gmock.h>

#include "platform/runtime_error.h"
#include "tests/support/nearness.h"
#include "tests/support/recording_platform.h"

namespace tutor {
namespace {

using enum ArcSide;
using testing::ElementsAre;

constexpr Point kWest{100, 300};
constexpr Point kEast{300, 300};

struct DimensionArcs : testing::Test, RecordedScreen {};

// "1" is 27 pixels wide and "ﾀ2/5ﾀ" 32.
TEST_F(DimensionArcs, SetTheirLabelAgainstTheApexFromOutside) {
  struct Case {
    DimensionArc arc;
    Point apex;
    Point label;
  };
  for (const Case& test : std::vector<Case>{
           {{kWest, kEast, kRight, 1}, {200, 316}, {186.5, 316}},
           {{kWest, kEast, kLeft, 16}, {200, 284}, {186.5, 240}},
           {{kEast, kWest, kRight, -8}, {200, 292}, {186.5, 248}},
           {{kWest, kEast, kRight, 0}, {200, 300}, {186.5, 300}},
           {{kWest, kEast, kLeft, 0}, {200, 300}, {186.5, 256}},
           {{{100, 100}, kWest, kRight, 0.5}, {92, 200}, {65, 178}},
           {{{100, 100}, kWest, kLeft, 2}, {132, 200}, {132, 178}},
           {{kWest, {300, 100}, kRight, 20}, {214.14, 214.14}, {210.19, 207.70}},
           {{.from = kWest, .to = kEast, .label_nudge = {20, -50}}, {200, 316}, {206.5, 266}},
           {{.from = kWest, .to = kEast, .side = kLeft, .label = "ﾀ2/5ﾀ"}, {200, 284}, {184, 204}},
       }) {
    DimensionArc arc = test.arc;
    arc.label = arc.label.empty() ? "1" : arc.label;
    arc.label_colour = kAnswer;
    EXPECT_THAT(DrawDimensionArc(screen, arc), IsNear(test.apex));
    EXPECT_THAT(platform.TakeRecording().formulas,
                ElementsAre(IsFormula(test.label, kAnswer, arc.label.c_str())));
  }
}

TEST_F(DimensionArcs, StepAlongTheHalfEllipse) {
  struct Case {
    ArcSide side;
    float step;
    std::size_t count;
    Point first;
    Point last;
  };
  for (const Case& test : std::vector<Case>{
           {kRight, 10, 19, kWest, kEast},
           {kLeft, 1, 181, kEast, kWest},
           {kRight, 7, 26, kWest, {299.62, 301.39}},
           {kLeft, 135, 2, kEast, {129.29, 288.69}},
           {kRight, -5, 1, kWest, kWest},
       }) {
    DrawDimensionArc(screen, {kWest, kEast, test.side, 16, test.step, kNote});
    const std::vector<Circle> dots = platform.TakeRecording().All<Circle>();
    ASSERT_EQ(dots.size(), test.count);
    EXPECT_THAT(dots.front().centre, IsNear(test.first));
    EXPECT_THAT(dots.back(), testing::FieldsAre(IsNear(test.last), 0.5, kNote, kNote, 0, 0));
  }
}

TEST_F(DimensionArcs, LeaveTallBracketsToTheDrawingOfTheLabel) {
  const auto bracket = [&](bool tall) {
    screen.formula.kakko = tall;
    DrawDimensionArc(screen, {.from = kWest, .to = kEast, .label = "(1)"});
    return platform.TakeRecording().All<Text>().front().magnification.down;
  };
  const int usual = bracket(false);
  EXPECT_GT(bracket(true), usual);
  EXPECT_FALSE(screen.formula.kakko);
}

TEST_F(DimensionArcs, PlaceALabelTextAsIfItWereAFormula) {
  DrawDimensionArc(
      screen, {.from = kWest, .to = kEast, .label = "1", .label_style = LabelStyle::kLabelText});
  EXPECT_THAT(recording().All<Text>(), ElementsAre(testing::FieldsAre(
                                           IsNear({186.5, 316}), Magnification{3, 2}, kBody, "1")));
}

TEST_F(DimensionArcs, RefuseEqualEndsAndStepsThatNeverArrive) {
  EXPECT_THROW(DrawDimensionArc(screen, {.from = kWest, .to = kWest}), RuntimeError);
  for (const float step : {0.0F, 1e-9F, NAN}) {
    EXPECT_THROW(DrawDimensionArc(screen, {.from = kWest, .to = kEast, .dot_step = step}),
                 RuntimeError);
  }
}

}  // namespace
}  // namespace tutor
