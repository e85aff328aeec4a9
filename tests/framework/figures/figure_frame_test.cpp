#include "framework/figures/figure_frame.h"

#include <gmock/gmock.h>

#include "tests/support/nearness.h"
#include "tests/support/recording_platform.h"

namespace tutor {
namespace {

struct FigureFrames : testing::Test, RecordedScreen {};

TEST_F(FigureFrames, CountCellsFromTheBottomLeftAndDrawNothingUnasked) {
  const FigureFrame frame =
      SetFigureFrame(screen, {.corner = {400, 80}, .columns = 6, .rows = 2, .cell = 100});
  EXPECT_EQ(frame.bounds, (Rect{{400, 80}, {1000, 280}}));
  EXPECT_EQ(frame.At(2.5, 0.5), (Point{650, 230}));
  EXPECT_TRUE(recording().paintings.empty());
}

TEST_F(FigureFrames, RuleEveryFifthLineFromTheOriginThick) {
  platform.SetPenWidth(7);
  SetFigureFrame(screen, {.columns = 6.5, .rows = 7, .cell = 10, .grid = kGreen});
  std::string pens;
  for (const Painting& painting : recording().paintings) {
    pens += std::to_string(painting.pen);
  }
  EXPECT_EQ(pens, std::string("3111131") + "31111311");
  const std::vector<Line> lines = recording().All<Line>();
  EXPECT_THAT(lines.at(6), IsLine({60, 0}, {60, 70}, kGreen));
  EXPECT_THAT(lines.at(12), IsLine({0, 20}, {65, 20}, kSilver));
  EXPECT_EQ(platform.GetPenWidth(), 7);
}

}  // namespace
}  // namespace tutor
