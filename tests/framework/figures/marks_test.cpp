#include "framework/figures/marks.h"

#include <gmock/gmock.h>

#include "platform/runtime_error.h"
#include "tests/support/nearness.h"
#include "tests/support/recording_platform.h"

namespace tutor {
namespace {

using testing::ElementsAre;

constexpr Point kVertex{100, 100};
constexpr Angle kRightAndUp{kVertex, {200, 100}, {100, 0}};
constexpr Segment kLevel{{100, 200}, {300, 200}};

struct Marks : testing::Test, RecordedScreen {};

TEST_F(Marks, RightAngleMarkRunsParallelToTheArms) {
  DrawRightAngleMark(screen, {kRightAndUp, 20, kNote});
  DrawRightAngleMark(screen, {{kVertex, {200, 100}, {200, 0}}, 20});
  const std::vector<Polyline> corners = recording().All<Polyline>();
  EXPECT_EQ(corners.at(0), (Polyline{{{120, 100}, {120, 80}, {100, 80}}, kNote}));
  EXPECT_THAT(corners.at(1).points,
              ElementsAre(IsNear({120, 100}), IsNear({134.14, 85.86}), IsNear({114.14, 85.86})));
}

TEST_F(Marks, ArcsSectorAndLabelStandInTheSweptAngle) {
  DrawAngleMark(screen, {kRightAndUp, 40, 2, kGreen, kNote, {"1", kAnswer}});
  DrawAngleMark(screen, {kRightAndUp.Reversed(), 30, 0, kGreen, kNote, {"2"}});
  EXPECT_THAT(recording().All<Circle>(), ElementsAre(Circle{kVertex, 32, kGreen, {}, 0.75, 1},
                                                     Circle{kVertex, 24, kGreen, {}, 0.75, 1},
                                                     Circle{kVertex, 30, kNote, kGreen, 1, 0.75}));
  EXPECT_THAT(recording().formulas, ElementsAre(IsFormula({124.33, 34.16}, kAnswer, "1"),
                                                IsFormula({55.74, 114.77}, kBody, "2")));
}

TEST_F(Marks, ArcsWithoutRoomAreLeftOut) {
  DrawAngleMark(screen, {.angle = kRightAndUp, .radius = 16, .arcs = 3});
  EXPECT_EQ(recording().All<Circle>().size(), 1);
}

TEST_F(Marks, ChevronsPointOnFromTheDividingPoint) {
  DrawChevrons(screen, {.segment = kLevel, .length = 10, .count = 2});
  DrawChevrons(screen, {{{100, 100}, {100, 300}}, {1, 3}, 8, 1, kNote});
  EXPECT_THAT(
      recording().All<Line>(),
      ElementsAre(IsLine({206, 205}, {216, 200}), IsLine({206, 195}, {216, 200}),
                  IsLine({222, 205}, {232, 200}), IsLine({222, 195}, {232, 200}),
                  IsLine({96, 158}, {100, 166}, kNote), IsLine({104, 158}, {100, 166}, kNote)));
}

TEST_F(Marks, TicksCrossTheSegmentOneSpacingApart) {
  struct Case {
    float offset;
    float spacing;
    int count;
    std::vector<float> places;
  };
  for (const Case& test : std::vector<Case>{
           {0, 0, 3, {208, 216, 224}},
           {-16, 8, 3, {192, 200, 208}},
           {0, 30, 0, {230}},
           {0, 31, 7, {208}},
           {0, -10, 6, {190, 180, 170, 160, 150, 140}},
       }) {
    DrawTickMarks(screen, {kLevel, test.offset, test.spacing, 6, test.count, kNote});
    std::vector<Line> ticks;
    for (const float x : test.places) {
      ticks.push_back({{x, 194}, {x, 206}, kNote});
    }
    EXPECT_EQ(platform.TakeRecording().All<Line>(), ticks);
  }
}

TEST_F(Marks, NeedASegmentAndARatio) {
  EXPECT_THROW(DrawTickMarks(screen, {.segment = {kVertex, kVertex}}), RuntimeError);
  EXPECT_THROW(DrawChevrons(screen, {.segment = {kVertex, kVertex}}), RuntimeError);
  EXPECT_THROW(DrawChevrons(screen, {.segment = kLevel, .ratio = {1, -1}}), RuntimeError);
}

}  // namespace
}  // namespace tutor
