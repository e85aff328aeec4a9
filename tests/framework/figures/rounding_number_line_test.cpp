#include "framework/figures/rounding_number_line.h"

#include <gtest/gtest.h>

#include "framework/text/label_text.h"
#include "tests/support/printers.h"
#include "tests/support/recording_platform.h"

namespace tutor {
namespace {

TEST(RoundingNumberLine, CentresEachLabelUnderItsTickAndReturnsTheMiddleThree) {
  RecordedScreen drawn;
  const RoundingPoints points =
      DrawRoundingNumberLine(drawn.screen, {480, -20}, {"", "1.55", "1.6", "", ""});
  EXPECT_EQ(points.lower_bound, (Point{680, 80}));
  EXPECT_EQ(points.value, (Point{780, 80}));
  EXPECT_EQ(points.upper_bound, (Point{880, 80}));

  std::vector<Line> lines{{{480, 80}, {1080, 80}}};
  for (const float x : {580, 680, 780, 880, 980}) {
    lines.push_back({{x, 55}, {x, 105}});
  }
  EXPECT_EQ(drawn.recording().All<Line>(), lines);

  RecordedScreen labels;
  DrawLabelText(labels.screen, {680 - MeasureLabelText("1.55") / 2, 105}, kEmphasis, "1.55");
  DrawLabelText(labels.screen, {780 - MeasureLabelText("1.6") / 2, 105}, kEmphasis, "1.6");
  EXPECT_EQ(drawn.recording().All<Text>(), labels.recording().All<Text>());
}

}  // namespace
}  // namespace tutor
