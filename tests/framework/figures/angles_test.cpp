#include "framework/figures/angles.h"

#include <gmock/gmock.h>

#include "tests/support/printers.h"

namespace tutor {
namespace {

constexpr Point kVertex{100, 100};

TEST(ComputeDirection, CountsCounterClockwiseFromTheRight) {
  for (const auto& [to, degrees] : std::vector<std::pair<Point, float>>{{{200, 100}, 0},
                                                                        {{200, 0}, 45},
                                                                        {{100, 0}, 90},
                                                                        {{0, 0}, 135},
                                                                        {{0, 100}, 180},
                                                                        {{0, 200}, 225},
                                                                        {{100, 200}, 270},
                                                                        {{200, 200}, 315},
                                                                        {kVertex, 180}}) {
    EXPECT_NEAR(ToDegrees(ComputeDirection(kVertex, to)), degrees, 0.001) << to;
  }
}

TEST(AngleInDegrees, MeasuresFromTheFirstArmToTheSecondAndRoundsToTenths) {
  struct Case {
    Point first;
    Point second;
    std::string degrees;
  };
  for (const Case& test : std::vector<Case>{
           {{200, 100}, {100, 0}, "90"},
           {{100, 0}, {200, 100}, "270"},
           {{200, 100}, {200, 0}, "45"},
           {{200, 100}, {200, 50}, "26.6"},
           {{200, 150}, {200, 50}, "53.1"},
           {{150, 50}, {200, 0}, "0"},
       }) {
    EXPECT_EQ(AngleInDegrees({kVertex, test.first, test.second}), test.degrees);
  }
}

}  // namespace
}  // namespace tutor
