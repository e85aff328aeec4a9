#include "framework/figures/graph.h"

#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>

#include "platform/runtime_error.h"
#include "tests/support/nearness.h"
#include "tests/support/recording_platform.h"

namespace tutor {
namespace {

using enum GraphKind;
using testing::ElementsAre;

// x from -10 to 10 and y from -5 to 5, with the origin at (840, 280).
struct Graphs : testing::Test, RecordedScreen {
  Graphs() { platform.TakeRecording(); }

  CoordinatePlane plane =
      DrawCoordinatePlane(screen, {.x = {{-10, 10}}, .y = {{-5, 5}}, .cell = 20});
};

TEST_F(Graphs, PointIsADiscWithItsNameAboveEvenOffThePlane) {
  plane.x.scale = 0.5;
  EXPECT_EQ(PlotGraphPoint(screen, plane, {2, 8, 5, kNote, "A", {30, -10}}), (Point{920, 120}));
  EXPECT_THAT(recording().All<Circle>(), ElementsAre(Circle{{920, 120}, 5, kNote, kNote}));
  EXPECT_THAT(recording().formulas, ElementsAre(IsFormula({930, 70}, kNote, "A")));
}

TEST_F(Graphs, TakeAScaleOfZeroAsOne) {
  const auto draw = [this] {
    PlotGraphPoint(screen, plane, {2, 3, 5});
    DrawFunctionGraph(screen, plane, {kParabola, 0.5});
    DrawFunctionGraph(screen, plane, {kEquation, 2, 0, 6});
    const Recording drawn = platform.TakeRecording();
    return std::tuple(drawn.All<Circle>(), drawn.All<Line>(), drawn.formulas);
  };
  const auto at_one = draw();
  plane.x.scale = 0;
  plane.y.scale = 0;
  EXPECT_EQ(draw(), at_one);
  EXPECT_EQ(std::get<0>(at_one).front().centre, (Point{880, 220}));
}

TEST_F(Graphs, CurvesKeepToThePlanesHeightAndAreNamedAtTheirLastDot) {
  struct Case {
    FunctionGraph graph;
    Point first;
    Point last;
  };
  for (Case test : std::vector<Case>{
           {{kLine, 0.5, 1}, {640, 360}, {1000, 180}},
           {{kLine, 0.5, 1, 0, AxisRange{4, 0}}, {920, 220}, {840, 260}},
           {{kEquation, 1, 2, 4}, {720, 180}, {1040, 340}},
           {{kParabola, -0.2}, {740, 380}, {940, 380}},
           {{kInverseProportion, 4}, {640, 288}, {1040, 272}},
           {{kInverseProportion, 4, 0, 0, AxisRange{0, 1}}, {856, 180}, {860, 200}},
       }) {
    test.graph.name = "1";
    DrawFunctionGraph(screen, plane, test.graph);
    const Recording drawn = platform.TakeRecording();
    const std::vector<Circle> dots = drawn.All<Circle>();
    ASSERT_FALSE(dots.empty());
    for (const Point miss : {dots.front().centre - test.first, dots.back().centre - test.last}) {
      EXPECT_LT(std::hypot(miss.x, miss.y), 0.5) << test.first;
    }
    EXPECT_TRUE(std::all_of(dots.begin(), dots.end(), [](const Circle& dot) {
      return dot.centre.y >= 180 && dot.centre.y <= 380;
    }));
    EXPECT_EQ(drawn.formulas.at(0).at, dots.back().centre);
  }
}

TEST_F(Graphs, CurveThatMissesThePlaneIsNamedAtTheSparePlace) {
  DrawFunctionGraph(screen, plane,
                    {.b = 6, .name = "1", .name_nudge = {1, 2}, .spare_name_place = {50, 60}});
  EXPECT_TRUE(recording().All<Circle>().empty());
  EXPECT_THAT(recording().formulas, ElementsAre(IsFormula({51, 62}, kBody, "1")));
}

TEST_F(Graphs, EquationWithoutYIsOneThickUprightLine) {
  DrawFunctionGraph(screen, plane,
                    {.kind = kEquation, .a = 2, .c = 6, .colour = kNote, .name = "1"});
  EXPECT_THAT(recording().All<Line>(), ElementsAre(IsLine({900, 380}, {900, 180}, kNote)));
  EXPECT_EQ(recording().paintings.front().pen, 5);
  EXPECT_THAT(recording().formulas, ElementsAre(IsFormula({910, 180}, kNote, "1")));
  EXPECT_EQ(platform.GetPenWidth(), 3);
  EXPECT_THROW(DrawFunctionGraph(screen, plane, {.kind = kEquation, .c = 6}), RuntimeError);
}

}  // namespace
}  // namespace tutor
