#include "framework/figures/arrow.h"

#include <gmock/gmock.h>

#include "framework/figures/slope_triangle.h"
#include "platform/runtime_error.h"
#include "tests/support/nearness.h"
#include "tests/support/recording_platform.h"

namespace tutor {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

struct Arrows : testing::Test, RecordedScreen {};

TEST_F(Arrows, HaveAnOpenHeadAtEitherEndOrBoth) {
  const auto strokes = [&](ArrowHeads heads) {
    DrawArrow(screen, {.from = {100, 100}, .to = {200, 100}, .heads = heads});
    return platform.TakeRecording().All<Line>();
  };
  const std::vector<Line> forth{
      {{100, 100}, {200, 100}}, {{184, 108}, {200, 100}}, {{184, 92}, {200, 100}}};
  const std::vector<Line> back{
      {{200, 100}, {100, 100}}, {{116, 92}, {100, 100}}, {{116, 108}, {100, 100}}};
  EXPECT_EQ(strokes(ArrowHeads::kAtEnd), forth);
  EXPECT_EQ(strokes(ArrowHeads::kAtStart), back);
  EXPECT_THAT(strokes(ArrowHeads::kAtBothEnds),
              testing::AllOf(testing::IsSupersetOf(forth), testing::IsSupersetOf(back)));
}

TEST_F(Arrows, SlopeTriangleRunsFromTheLeftPoint) {
  DrawSlopeTriangle(screen, {{400, 160}, {340, 220}, 30, true, true});
  const std::vector<Line> lines = recording().All<Line>();
  EXPECT_THAT(lines.at(0), IsLine({340, 220}, {400, 220}, kNote));
  EXPECT_THAT(lines.at(3), IsLine({400, 220}, {400, 160}, kEmphasis));
  EXPECT_THAT(recording().formulas, ElementsAre(IsFormula({356, 176}, kNote, "2"),
                                                IsFormula({400, 174}, kEmphasis, "2")));
  EXPECT_EQ(platform.GetPenWidth(), 4);
}

TEST_F(Arrows, FallingSlopeHasANegativeRiseAndItsRunLabelBelow) {
  EXPECT_THAT(DrawSlopeTriangle(screen, {{100, 100}, {160, 115}, 30, true}),
              FieldsAre("2", "-0.5"));
  EXPECT_THAT(DrawSlopeTriangle(screen, {{100, 100}, {115, 85}, 30}), FieldsAre(".5", "0.5"));
  EXPECT_THAT(recording().formulas, ElementsAre(IsFormula({116, 100}, kNote, "2")));
}

TEST_F(Arrows, SlopeTriangleNeedsARunARiseAndACell) {
  EXPECT_THROW(DrawSlopeTriangle(screen, {{0, 0}, {0, 60}, 30}), RuntimeError);
  EXPECT_THROW(DrawSlopeTriangle(screen, {{0, 0}, {60, 0}, 30}), RuntimeError);
  EXPECT_THROW(DrawSlopeTriangle(screen, {{0, 0}, {60, 60}, 0}), RuntimeError);
}

}  // namespace
}  // namespace tutor
