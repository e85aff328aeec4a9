#include "framework/figures/polygon.h"

#include <gmock/gmock.h>

#include "platform/runtime_error.h"
#include "tests/support/nearness.h"
#include "tests/support/recording_platform.h"

namespace tutor {
namespace {

using testing::ElementsAre;

constexpr Point kA{100, 300};
constexpr Point kB{300, 300};
constexpr Point kC{200, 100};

struct Polygons : testing::Test, RecordedScreen {};

TEST_F(Polygons, AreClosedAndDrawnWithTheirOwnPen) {
  DrawPolygon(screen, {.vertices = {kA, kB, kC}, .pen = 2, .colour = kNote});
  EXPECT_THAT(recording().All<Line>(),
              ElementsAre(IsLine(kA, kB, kNote), IsLine(kB, kC, kNote), IsLine(kC, kA, kNote)));
  EXPECT_EQ(recording().paintings.back().pen, 2);
  EXPECT_EQ(platform.GetPenWidth(), 3);
}

TEST_F(Polygons, LetterTheirVerticesOutsideAndNudgeOnlyTheFirst) {
  DrawPolygon(screen, {.vertices = {kA, kB, kC},
                       .labels = 'A',
                       .label_distance = 20,
                       .label_colour = kAnswer,
                       .first_label_nudge = {10, 0}});
  EXPECT_THAT(recording().formulas, ElementsAre(IsFormula({68, 300.08}, kAnswer, "A"),
                                                IsFormula({315, 300.08}, kAnswer, "B"),
                                                IsFormula({186.5, 36}, kAnswer, "C")));
}

TEST_F(Polygons, TakeAsManyTextsAsThereAre) {
  DrawPolygon(screen, {.vertices = {kA, kB, kC, {0, 0}}, .labels = VertexTexts{"P", "", "!2ﾝ"}});
  EXPECT_THAT(recording().Texts(), ElementsAre("P", "!2ﾝ"));
}

TEST_F(Polygons, HaveOneToTenVertices) {
  const auto draw = [&](std::size_t count) {
    DrawPolygon(screen, {.vertices = std::vector<Point>(count), .labels = 'A'});
  };
  EXPECT_THROW(draw(0), RuntimeError);
  EXPECT_NO_THROW(draw(1));
  EXPECT_NO_THROW(draw(10));
  EXPECT_THROW(draw(11), RuntimeError);
}

}  // namespace
}  // namespace tutor
