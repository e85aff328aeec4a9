#include "framework/arithmetic/number_text.h"

#include <limits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime_error.h"

namespace tutor {
namespace {

TEST(NumberText, HasSixDigitsAtMostAndNeitherExponentNorIdleZeros) {
  const std::vector<std::pair<float, std::string>> cases = {
      {7 * 1.414F, "9.898"},
      {1.41F * 1.41F, "1.9881"},
      {1.414F * 100, "141.4"},
      {1.414F / 100, ".01414"},
      {-0.5F, "-.5"},
      {200000, "200000"},
      {-12, "-12"},
      {-0.0F, "0"},
      {1.41421356F, "1.41421"},
      {2.0F / 3, ".666667"},
      {9.999999F, "10"},
      {1.5e8F, "150000000"},
      {1e-7F, ".0000001"},
  };
  for (const auto& [number, text] : cases) {
    EXPECT_EQ(NumberText(number), text);
  }
}

TEST(NumberText, KeepsEveryDigitOfAWholeNumber) { EXPECT_EQ(NumberText(-19998241), "-19998241"); }

TEST(NumberText, RefusesWhatIsNotFinite) {
  EXPECT_THROW(NumberText(std::numeric_limits<float>::infinity()), RuntimeError);
  EXPECT_THROW(NumberText(std::numeric_limits<float>::quiet_NaN()), RuntimeError);
}

TEST(NumberText, FillsThePlaceOfTheSignUnlessNegative) {
  EXPECT_EQ(PaddedNumberText(0), " 0");
  EXPECT_EQ(PaddedNumberText(-7), "-7");
  EXPECT_EQ(SignedNumberText(0), "+0");
  EXPECT_EQ(SignedNumberText(-7), "-7");
}

TEST(TextToNumber, ReadsTheLongestLeadingNumberOrZero) {
  const std::vector<std::pair<std::string, float>> cases = {
      {"12", 12}, {"-1.5", -1.5}, {".5", 0.5},    {"-.5", -0.5}, {"3.", 3},  {"007", 7},
      {" 7", 7},  {"9/2", 9},     {"1.5.2", 1.5}, {"4-1", 4},    {"1e3", 1}, {"", 0},
      {"-", 0},   {".", 0},       {"--1", 0},     {"/2", 0},     {"inf", 0}, {"nan", 0},
  };
  for (const auto& [text, number] : cases) {
    EXPECT_EQ(TextToNumber(text), number) << text;
  }
}

TEST(StripSpaces, RemovesHalfWidthBlanksOnly) {
  EXPECT_EQ(StripSpaces(" 1 2  3 "), "123");
  EXPECT_EQ(StripSpaces("答　! 3ﾝ"), "答　!3ﾝ");
}

TEST(StripMarkup, RemovesItsFourMarksAndHarmsNoOtherCharacter) {
  EXPECT_EQ(StripMarkup("ﾀ6/8ﾀ=-ﾀ3/4ﾀ"), "6/8-3/4");
  EXPECT_EQ(StripMarkup("#ﾀ!2^2ﾝﾝﾀﾀ"), "#!22");
  // These share bytes with "ﾀ" and "ﾝ".
  EXPECT_EQ(StripMarkup("ﾁ＝、"), "ﾁ＝、");
}

}  // namespace
}  // namespace tutor
