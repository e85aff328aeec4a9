#include <algorithm>
#include <cstdint>

#include <gtest/gtest.h>

#include "framework/prompts/key_wait.h"
#include "framework/prompts/number_prompts.h"
#include "tests/support/picture.h"
#include "tests/support/printers.h"
#include "tests/support/recording_platform.h"

namespace tutor {
namespace {

TEST(Page, PromptsAndTheCursorLeaveNotOnePixel) {
  RecordedScreen page;
  page.platform.Type(" -3.5/70\b123456789\n");
  WaitForKey(page.screen);
  AskNextStep(page.screen);
  page.platform.Type("11\n");
  PromptAndReadNumber(page.screen, "①例1　②!2　③終了");

  for (const double scale : {1.0, 1.25, 1.5, 2.0}) {
    Picture picture(scale);
    const auto blank = picture.Pixels();
    EXPECT_EQ(picture.Paint(page.recording().paintings).InkBeyond(blank), std::nullopt) << scale;
  }
}

TEST(Page, PaintsShapesWhereTheyAreAskedFor) {
  struct Case {
    Shape shape;
    Rect ink;
    float tolerance;
  };
  const std::vector<Case> cases{
      {Line{{10, 20}, {50, 20}}, {{10, 19}, {50, 21}}, 0},
      {Box{{{10.3, 20.3}, {50, 40}}}, {{9, 19}, {51, 41}}, 0},
      {Circle{.centre = {100, 100}, .radius = 40}, {{59, 59}, {141, 141}}, 1},
      // Clockwise on the screen, and through 0 when the end is the smaller fraction.
      {Circle{.centre = {100, 100}, .radius = 40, .to = 0.25}, {{99, 99}, {141, 141}}, 1},
      {Circle{{100, 100}, 40, kBody, kGreen, 0.75, 0.25}, {{99, 59}, {141, 141}}, 1},
      // Magnified text keeps within the 44 units of a formula line.
      {Text{{100, 100}, {2, 3}, kBody, "■"}, {{100, 100}, {132, 144}}, 6},
  };
  Picture picture;
  const auto blank = picture.Pixels();
  for (const Case& test : cases) {
    const Rect ink = picture.Clear().Paint({{{test.shape, 3}}}).InkBeyond(blank).value_or(Rect{});
    SCOPED_TRACE(testing::Message() << ink << " for " << test.ink);
    for (const Point miss : {ink.from - test.ink.from, ink.to - test.ink.to}) {
      EXPECT_LE(std::max(std::abs(miss.x), std::abs(miss.y)), test.tolerance);
    }
  }
}

TEST(Page, FillsPolygonsAndBlacksOutInThePalette) {
  const Polyline triangle{{{0, 0}, {100, 0}, {0, 100}}, kBody, kYellow};
  const std::size_t inside = 20 * static_cast<std::size_t>(kVisiblePage.width) + 20;
  Picture picture;
  EXPECT_EQ(picture.Paint({{{triangle}}}).Pixels().at(inside), 0xFFFFF27A);
  EXPECT_EQ(picture.Paint({{{Blackout{}}}}).Pixels().back(), 0xFF000000);
}

}  // namespace
}  // namespace tutor
