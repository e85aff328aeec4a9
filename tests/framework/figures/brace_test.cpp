#include "framework/figures/brace.h"

#include <gtest/gtest.h>

#include "tests/support/printers.h"
#include "tests/support/recording_platform.h"

namespace tutor {
namespace {

TEST(Brace, IsOneThickStrokeThatPointsLeftHalfwayDown) {
  RecordedScreen page;
  DrawBrace(page.screen, {.at = {100, 200}, .height = 100, .colour = kNote});
  const Polyline stroke{.points = {{135, 205},
                                   {123, 208},
                                   {123, 240.5},
                                   {108, 247.5},
                                   {123, 254.5},
                                   {123, 287},
                                   {135, 290}},
                        .colour = kNote};
  ASSERT_EQ(page.recording().All<Polyline>(), std::vector{stroke});
  EXPECT_EQ(page.recording().paintings.front().pen, 5);
  EXPECT_EQ(page.platform.GetPenWidth(), 3);
}

}  // namespace
}  // namespace tutor
