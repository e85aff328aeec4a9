#include "framework/figures/geometry.h"

#include <gmock/gmock.h>

#include "tests/support/nearness.h"
#include "tests/support/recording_platform.h"

namespace tutor {
namespace {

using testing::Optional;

constexpr Segment kSloping{{0, 0}, {200, 100}};
constexpr Segment kUpright{{100, 0}, {100, 300}};
constexpr Segment kLevel{{0, 80}, {400, 80}};
constexpr Segment kNoLength{{30, 40}, {30, 40}};

TEST(FootOfPerpendicular, IsTheNearestPointOfTheWholeLine) {
  EXPECT_THAT(FootOfPerpendicular(kSloping, {300, 400}), IsNear({400, 200}));
  EXPECT_THAT(FootOfPerpendicular(kUpright, {250, 120}), IsNear({100, 120}));
  EXPECT_THAT(FootOfPerpendicular(kLevel, {120, 300}), IsNear({120, 80}));
  EXPECT_THAT(FootOfPerpendicular(kNoLength, {120, 300}), IsNear({30, 300}));

  RecordedScreen page;
  FootOfPerpendicular(page.screen, kLevel, {120, 300});
  EXPECT_THAT(page.recording().All<Circle>(),
              testing::ElementsAre(Circle{{120, 80}, 2, kPaper, kPaper}));
}

TEST(IntersectLines, FindsTheCrossingInEitherOrder) {
  struct Case {
    Segment first;
    Segment second;
    Point crossing;
  };
  for (const Case& test : std::vector<Case>{
           {kSloping, {{0, 300}, {300, 0}}, {200, 100}},
           {kUpright, kSloping, {100, 50}},
           {kLevel, kUpright, {100, 80}},
           {kNoLength, kSloping, {80, 40}},
           {{{99, 0}, {100, 1000}}, kUpright, {100, 1000}},
           {{{500, 0}, {500.0001, 600}}, kLevel, {500, 80}},
       }) {
    EXPECT_THAT(IntersectLines(test.first, test.second), Optional(IsNear(test.crossing)));
    EXPECT_THAT(IntersectLines(test.second, test.first), Optional(IsNear(test.crossing)));
  }
}

TEST(IntersectLines, FindsNoneForParallels) {
  EXPECT_FALSE(IntersectLines(kSloping, {{60, 80}, {0, 50}}));
  EXPECT_FALSE(IntersectLines(kUpright, {{70, 0}, {70, 9}}));
  EXPECT_FALSE(IntersectLines(kLevel, kLevel));
}

TEST(PointOnLineAt, FindsTheCoordinateThatIsSought) {
  constexpr Segment kLine{{20, 30}, {220, 130}};
  EXPECT_EQ(PointOnLineAt(kLine, {kSought, 50}), (Point{60, 50}));
  EXPECT_EQ(PointOnLineAt(kLine, {120, kSought}), (Point{120, 80}));
  EXPECT_EQ(PointOnLineAt(kLine, {10, 10}), std::nullopt);
  EXPECT_EQ(PointOnLineAt(kUpright, {kSought, 40}), (Point{100, 40}));
  EXPECT_EQ(PointOnLineAt(kLevel, {70, 10}), (Point{70, 80}));
}

TEST(ArcPoint, TakesItsHeightAsItIs) {
  EXPECT_THAT(ArcPoint(kLevel, 1, 90), IsNear({200, 79}));
  EXPECT_THAT(ArcPoint(kLevel, -16, 45), IsNear({341.42, 91.31}));
}

}  // namespace
}  // namespace tutor
