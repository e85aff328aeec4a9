#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "quenby/main_menu.h"
#include "tests/support/markup_value.h"
#include "tests/support/pupil.h"

namespace tutor {
namespace {

constexpr float kMetre = 90;

Visit IntroSquares(int item) { return VisitItem({quenby::kProgram, 1, item}); }

float Metres(Point from, Point to) { return std::hypot(to.x - from.x, to.y - from.y) / kMetre; }

// The side of each coloured square, measured on the page, in the order of drawing.
std::vector<float> SidesAsDrawn() {
  std::vector<float> sides;
  for (const Painting& painting : IntroSquares(0).Whole().paintings) {
    if (const auto* box = std::get_if<Box>(&painting.shape);
        box != nullptr && box->fill == kPaleBlue) {
      sides.push_back(Metres(box->rect.from, box->rect.to) / std::sqrt(2.0F));
    } else if (const auto* tilted = std::get_if<Polyline>(&painting.shape)) {
      sides.push_back(Metres(tilted->points.at(0), tilted->points.at(1)));
    }
  }
  return sides;
}

TEST(IntroSquares, GivesTheAreasAndSidesOfTheSquaresAsDrawnOneToAKey) {
  const std::vector<float> sides = SidesAsDrawn();
  const std::vector<Step> area_steps = IntroSquares(1).steps;
  const std::vector<Step> side_steps = IntroSquares(2).steps;
  ASSERT_EQ(sides.size(), 4U);
  ASSERT_EQ(area_steps.size(), 5U);
  ASSERT_EQ(side_steps.size(), 5U);

  for (std::size_t square = 0; square < sides.size(); ++square) {
    const float side = sides[square];
    EXPECT_NEAR(NumbersIn(area_steps[square + 1].Texts().at(0)).at(0), side * side, 1e-4);
    const bool whole = std::abs(side - std::round(side)) < 1e-4;
    EXPECT_EQ(side_steps[square + 1].Texts().at(0),
              whole ? std::to_string(std::lround(side)) + "m" : "？");
  }
}

}  // namespace
}  // namespace tutor
