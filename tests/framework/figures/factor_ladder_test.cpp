#include "framework/figures/factor_ladder.h"

#include <gtest/gtest.h>

#include "platform/runtime_error.h"
#include "tests/support/printers.h"
#include "tests/support/recording_platform.h"

namespace tutor {
namespace {

using Texts = std::vector<std::string>;

TEST(FactorLadder, AlignsItsNumbersOnTheRightAndStopsAtTheLastPrime) {
  RecordedScreen page;
  EXPECT_EQ(DrawFactorLadder(page.screen, {.factors = PrimeFactorize(18), .at = {880, 100}}), 228);
  const std::vector<WrittenFormula> formulas = {
      {{880, 100}, kBody, "2)"}, {{910, 100}, kBody, " 18"}, {{940, 164}, kBody, " 9"},
      {{880, 164}, kBody, "3)"}, {{940, 164}, kBody, " 9"},  {{940, 228}, kBody, " 3"},
  };
  EXPECT_EQ(page.recording().formulas, formulas);
  EXPECT_EQ(page.recording().All<Line>(),
            (std::vector<Line>{{{910, 146}, {1000, 146}}, {{910, 210}, {1000, 210}}}));
}

TEST(FactorLadder, LeavesLargePrimesInTheBottomNumber) {
  RecordedScreen page;
  DrawFactorLadder(page.screen, {.factors = PrimeFactorize(4 * 29)});
  EXPECT_EQ(page.recording().Texts(), (Texts{"2)", " 116", " 58"}));
}

TEST(FactorLadder, KeepsItsBracketsInOneColumnBehindADivisorOfTwoDigits) {
  RecordedScreen page;
  DrawFactorLadder(page.screen, {.factors = PrimeFactorize(2 * 11 * 11), .at = {880, 100}});
  std::vector<float> brackets;
  for (const Text& glyph : page.recording().All<Text>()) {
    if (glyph.text == ")") {
      brackets.push_back(glyph.at.x);
    }
  }
  ASSERT_EQ(brackets.size(), 2);
  EXPECT_EQ(brackets[0], brackets[1]);
}

TEST(FactorLadder, RefusesFactorsThatAreNotThoseOfItsNumber) {
  RecordedScreen page;
  EXPECT_THROW(DrawFactorLadder(page.screen, {.factors = {.number = 12, .powers = {{0, 2}}}}),
               RuntimeError);
}

TEST(FactorLadder, DrawsNothingWhenThereIsNothingToDivideBy) {
  for (const int number : {1, 7, 29 * 31}) {
    RecordedScreen page;
    EXPECT_EQ(DrawFactorLadder(page.screen, {.factors = PrimeFactorize(number), .at = {0, 9}}), 9);
    EXPECT_TRUE(page.recording().paintings.empty()) << number;
  }
}

TEST(FactorLadder, StepByStepWaitsBeforeAndAfterEachQuotient) {
  const FactorLadder ladder{.factors = PrimeFactorize(12), .step_by_step = true};
  const std::vector<Texts> shown_after_keys = {
      {"2)", " 12"},
      {"2)", " 12", " 6"},
      {"2)", " 12", " 6", "2)", " 6"},
      {"2)", " 12", " 6", "2)", " 6", " 3"},
  };
  for (std::size_t keys = 0; keys < shown_after_keys.size(); ++keys) {
    RecordedScreen page;
    page.platform.Type(std::string(keys, ' '));
    EXPECT_THROW(DrawFactorLadder(page.screen, ladder), ProgramEnded);
    EXPECT_EQ(page.recording().Texts(), shown_after_keys[keys]);
  }
  RecordedScreen page;
  page.platform.Type(std::string(shown_after_keys.size(), ' '));
  EXPECT_NO_THROW(DrawFactorLadder(page.screen, ladder));
}

}  // namespace
}  // namespace tutor
