#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "quenby/main_menu.h"
#include "tests/support/markup_value.h"
#include "tests/support/printers.h"
#include "tests/support/pupil.h"

namespace tutor {
namespace {

using testing::ElementsAre;

Visit VisitRationalIrrational(int item) { return VisitItem({quenby::kProgram, 7, item}); }

TEST(RationalIrrational, WaitsForItsKeys) {
  constexpr std::array kKeys{12, 11, 0, 4, 7, 11};
  for (int item = 1; item <= std::ssize(kKeys); ++item) {
    EXPECT_EQ(VisitRationalIrrational(item).steps.size() - 1, kKeys.at(item - 1)) << item;
  }
}

TEST(RationalIrrational, WritesEachRationalExampleAsAnEqualFraction) {
  std::string row;
  for (const Step& step : VisitRationalIrrational(1).steps) {
    if (step.formulas.size() == 1 && step.formulas[0].at.y == 300) {
      row += step.formulas[0].markup;
    }
  }
  int equations = 0;
  std::istringstream examples(row);
  for (std::string example; std::getline(examples, example, ',');) {
    if (example.find('=') != std::string::npos) {
      EXPECT_TRUE(IsTrue(example)) << example;
      ++equations;
    }
  }
  EXPECT_EQ(equations, 4);
}

TEST(RationalIrrational, DrawsTheSetsFromTheOutsideInAndTheFrameLast) {
  std::vector<Box> boxes = VisitRationalIrrational(4).steps.back().All<Box>();
  std::erase_if(boxes, [](const Box& box) { return box.fill == kPaper; });
  EXPECT_THAT(boxes, ElementsAre(Box{{{836, 60}, {1188, 610}}, kPaper, kNavy},
                                 Box{{{44, 60}, {836, 610}}, kPaper, kTeal},
                                 Box{{{132, 260}, {748, 588}}, kPaper, kPurple},
                                 Box{{{220, 410}, {660, 566}}, kPaper, kDarkGreen},
                                 Box{{{44, 60}, {1188, 610}}, kBody},
                                 Box{{{748, 27}, {880, 77}}, kPaper, kBody}));
}

TEST(RationalIrrational, PlotsEachNumberWhereTheScaleSaysItLies) {
  constexpr float kZero = 492;
  constexpr float kUnit = 90;
  const Visit visit = VisitRationalIrrational(5);

  std::vector<double> scale;
  for (const Text& number : visit.steps.front().All<Text>()) {
    if (number.at.y == 394) {
      scale.push_back(ValueOf(number.text));
      EXPECT_NEAR(number.at.x, kZero + kUnit * scale.back() - 18, 6) << number;
    }
  }
  EXPECT_THAT(scale, ElementsAre(-4, -3, -2, -1, 0, 1, 2, 3, 4));

  for (const Step& step : std::span(visit.steps).subspan(1)) {
    const WrittenFormula& label = step.formulas.at(0);
    const double value = ValueOf(label.markup, {{U'π', std::numbers::pi}});
    EXPECT_NEAR(step.All<Circle>().at(0).centre.x, kZero + kUnit * value, 0.5) << label;
  }
}

TEST(RationalIrrational, DotsTheFirstAndLastRecurringDigits) {
  const std::vector<Text> glyphs = VisitRationalIrrational(6).Whole().All<Text>();
  std::string dotted;
  for (const Text& dot : glyphs) {
    if (dot.text != "・" || dot.at.y > 270) {
      continue;
    }
    for (const Text& digit : glyphs) {
      if (std::abs(digit.at.x - dot.at.x) < 8 && std::abs(digit.at.y - dot.at.y - 25) < 10) {
        dotted += digit.text;
      }
    }
  }
  EXPECT_EQ(dotted, "3513");
}

}  // namespace
}  // namespace tutor
