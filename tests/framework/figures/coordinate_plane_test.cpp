#include "framework/figures/coordinate_plane.h"

#include <gmock/gmock.h>

#include "platform/runtime_error.h"
#include "tests/support/nearness.h"
#include "tests/support/recording_platform.h"

namespace tutor {
namespace {

using testing::ElementsAre;

constexpr PlaneLayout kLayout{.x = {{-10, 10}}, .y = {{-5, 5}}, .cell = 20};

Text Numeral(float x, float y, const char* text) { return {{x, y}, {2, 1}, kBody, text}; }

struct Planes : testing::Test, RecordedScreen {
  // What DrawDecimalAxisLabels writes on a plane.
  Recording Decimals(Axis x, Axis y) {
    const CoordinatePlane plane = DrawCoordinatePlane(screen, {.x = x, .y = y, .cell = 20});
    platform.TakeRecording();
    DrawDecimalAxisLabels(screen, plane);
    return platform.TakeRecording();
  }
};

TEST_F(Planes, AreRuledThinThenThickThenWithTheAxes) {
  platform.SetPenWidth(7);
  DrawCoordinatePlane(screen, kLayout);
  std::string pens;
  for (const Painting& painting : recording().paintings) {
    pens += std::holds_alternative<Line>(painting.shape) ? std::to_string(painting.pen) : "";
  }
  EXPECT_EQ(pens, std::string(21 + 11, '1') + std::string(5 + 3, '3') + "44");
  EXPECT_THAT(recording().All<Line>(),
              testing::IsSupersetOf(
                  {IsLine({639.5, 180}, {639.5, 380}), IsLine({640, 179.5}, {1040, 179.5}),
                   IsLine({740, 180}, {740, 380}, kGrey), IsLine({640, 380}, {1040, 380}, kGrey),
                   IsLine({840, 180}, {840, 380}), IsLine({640, 280}, {1040, 280})}));
  EXPECT_EQ(platform.GetPenWidth(), 7);
}

TEST_F(Planes, NumberTheirThickLinesNameTheirAxesAndLeaveTheStandardFont) {
  DrawCoordinatePlane(screen, kLayout);
  EXPECT_THAT(recording().All<Text>(),
              ElementsAre(Numeral(601, 280, "-10"), Numeral(714, 280, "-5"), Numeral(927, 280, "5"),
                          Numeral(1014, 280, "10"), Numeral(788, 363, "-5"), Numeral(814, 163, "5"),
                          Text{{1019.2, 241}, {3, 2}, kBody, "x"}, Numeral(814, 280, "0"),
                          Numeral(840, 167, "y")));
  platform.PaintText({});
  const auto last = recording().paintings.rbegin();
  EXPECT_EQ(last[3].font, (Font{Face::kSerif, 21, true, true}));
  EXPECT_EQ(last[1].font, (Font{Face::kGothic, 26, true, false}));
  EXPECT_EQ(last[0].font, Font{});
}

TEST_F(Planes, DoWithoutNumbersOrGraphPaper) {
  for (const auto& [ruling, lines] : {std::pair{Ruling::kPlain, 42}, {Ruling::kAxesOnly, 2}}) {
    PlaneLayout layout = kLayout;
    layout.ruling = ruling;
    DrawCoordinatePlane(screen, layout);
    const Recording drawn = platform.TakeRecording();
    EXPECT_EQ(drawn.All<Line>().size(), lines);
    EXPECT_EQ(drawn.Characters(), "x0y");
  }
}

TEST_F(Planes, MapUnitsByASoundScale) {
  const CoordinatePlane plane = DrawCoordinatePlane(
      screen, {.x = {{-10, 4}, -2}, .y = {{-1, 3}, 0}, .corner = {0, 100}, .cell = 40});
  EXPECT_EQ(plane.frame.bounds, (Rect{{0, 100}, {280, 260}}));
  EXPECT_EQ(plane.At(2, 1), (Point{240, 180}));
  EXPECT_EQ(plane.number_size, 30);
}

TEST_F(Planes, NumberByAScaleOfZeroSetAfterwardsAsByOne) {
  CoordinatePlane plane = DrawCoordinatePlane(screen, kLayout);
  platform.TakeRecording();
  DrawDecimalAxisLabels(screen, plane);
  const std::string at_one = platform.TakeRecording().Characters();
  plane.x.scale = 0;
  plane.y.scale = 0;
  DrawDecimalAxisLabels(screen, plane);
  EXPECT_EQ(recording().Characters(), at_one);
}

TEST_F(Planes, RefuseEndlessGraphPaper) {
  EXPECT_THROW(DrawCoordinatePlane(screen, {.x = {{-1e9, 1e9}}, .cell = 20}), RuntimeError);
}

TEST_F(Planes, LayTheDecimalPointOverTheJointOfTheDigits) {
  EXPECT_THAT(Decimals({{-5, 2.5}, 0.5}, {{0, 2.5}, 0.5}).All<Text>(),
              ElementsAre(Numeral(614, 284, "-5"), Numeral(701, 284, "-25"), Numeral(747, 288, "."),
                          Numeral(914, 284, "25"), Numeral(934, 288, "."), Numeral(788, 167, "25"),
                          Numeral(808, 171, ".")));
}

// The point is painted after the digits, so "12." is 1.2 on the page.
TEST_F(Planes, CutToTenthsButLoseNoneToAnInexactScale) {
  EXPECT_EQ(Decimals({{0, 1.25}, 0.25}, {}).Characters(), "12.");
  EXPECT_EQ(Decimals({{-0.5, 0}, 0.1}, {}).Characters(), "-05.");
  EXPECT_EQ(Decimals({{0, 7}, 0.7}, {}).Characters(), "35.7");
  EXPECT_EQ(Decimals({}, {{-4.5, 9}, 0.9}).Characters(), "-45.45.9");
}

}  // namespace
}  // namespace tutor
