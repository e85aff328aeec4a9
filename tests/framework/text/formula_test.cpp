#include "framework/text/formula.h"

#include <random>

#include <gmock/gmock.h>

#include "framework/text/characters.h"
#include "framework/text/plain_text.h"
#include "tests/support/printers.h"
#include "tests/support/recording_platform.h"

namespace tutor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Formula : testing::Test, RecordedScreen {
  Recording Draw(std::string_view markup) {
    DrawFormula(screen, {0, 0}, kBody, markup);
    return platform.TakeRecording();
  }
};

TEST_F(Formula, TakesTheWidthThatItMeasures) {
  const std::vector<std::pair<std::string, float>> widths{
      {"", 0},         {"1.50×10^8 km", 275}, {"平方根", 102},    {"a=b", 86},
      {"!12ﾝ", 82},    {"(!2ﾝ)\\2", 133},     {"ﾀ2/3ﾀ", 32},      {"ﾀ1.414/2ﾀ", 136},
      {"ﾀ6/!6ﾝﾀ", 58}, {"ﾀ2*3/-1ﾀ", 102},     {"#ﾀ4/25ﾀﾝ=", 128}, {"ﾀ3/4", 81},
      {"ﾀ/2ﾀ", 32},    {"30%&l", 134},        {"ﾝ", 0},           {"ｱ@", 54},
  };
  for (const auto& [markup, width] : widths) {
    EXPECT_EQ(MeasureFormula(screen, markup), width) << markup;
    EXPECT_THAT(recording().paintings, IsEmpty());
    EXPECT_EQ(DrawFormula(screen, {10, 20}, kBody, markup), (Point{10 + width, 20})) << markup;
    platform.TakeRecording();
  }
}

TEST_F(Formula, PlacesEachKindOfGlyphByItsRule) {
  struct Case {
    std::string markup;
    Text glyph;  // The last one painted.
    Font font;
  };
  const auto gothic = [](int size) { return Font{Face::kGothic, size, true}; };
  const std::vector<Case> cases{
      {"7", {{0, 0}, {3, 3}, kBody, "7"}, gothic(16)},
      {".", {{-3, 14}, {3, 2}, kBody, "."}, gothic(16)},
      {"数", {{0, 0}, {2, 3}, kBody, "数"}, gothic(16)},
      {"%", {{0, 0}, {3, 3}, kBody, "°"}, gothic(16)},
      {"=", {{4, 0}, {3, 3}, kBody, "="}, gothic(14)},
      {"/", {{-4, 0}, {2, 3}, kBody, "÷"}, gothic(16)},
      {"^2", {{0, 0}, {3, 2}, kBody, "2"}, gothic(16)},
      {"^=2", {{32, 0}, {3, 2}, kBody, "2"}, gothic(16)},
      {"\\2", {{0, -10}, {6, 3}, kBody, "2"}, gothic(8)},
      {"x", {{4, -22}, {10, 7}, kBody, "x"}, {Face::kSerif, 8, true, true}},
      {"l", {{0, 0}, {6, 3}, kBody, "l"}, {Face::kSymbol, 16, true}},
      {"ﾀa/1ﾀ", {{4, -26}, {12, 5}, kBody, "a"}, {Face::kSerif, 8, true, true}},
      {"ﾀ*/1ﾀ", {{0, -10}, {3, 3}, kBody, "×"}, gothic(11)},
      {"ﾀ3^2/1ﾀ", {{32, -14}, {6, 3}, kBody, "2"}, gothic(8)},
      {"ﾀl2/1ﾀ", {{32, -10}, {4, 2}, kBody, "2"}, {}},
  };
  for (const Case& test : cases) {
    const Painting last = Draw(test.markup).paintings.back();
    EXPECT_EQ(std::get<Text>(last.shape), test.glyph) << test.markup;
    EXPECT_EQ(last.font, test.font) << test.markup;
  }
}

TEST_F(Formula, CanKeepTheLettersOfANameAsWritten) {
  EXPECT_EQ(DrawFormulaAsWritten(screen, {0, 0}, kBody, "al"), (Point{54, 0}));
  const Recording name = platform.TakeRecording();
  EXPECT_THAT(name.All<Text>(),
              ElementsAre(Text{{0, 0}, {3, 3}, kBody, "a"}, Text{{27, 0}, {3, 3}, kBody, "l"}));
  for (const Painting& letter : name.paintings) {
    EXPECT_EQ(letter.font, (Font{Face::kGothic, 16, true}));
  }
}

TEST_F(Formula, DrawsSignsAndBarsEachWithItsOwnPen) {
  using Strokes = std::vector<std::pair<Shape, int>>;
  const std::vector<std::pair<std::string, Strokes>> cases{
      {"-", {{Line{{4, 20}, {23, 20}}, 5}}},
      {"+", {{Line{{4, 22}, {23, 22}}, 5}, {Line{{13, 10}, {13, 34}}, 5}}},
      {"&", {{Polyline{{{4, 40}, {25, 40}, {32, 8}, {11, 8}, {4, 40}}}, 5}}},
      {"#ﾝ", {{Polyline{{{4, 36}, {8, 24}, {16, 60}, {30, -14}, {38, -14}}}, 3}}},
      {"ﾀ-/+ﾀ",
       {{Line{{0, 25}, {32, 25}}, 4},
        {Line{{6, 42}, {26, 42}}, 5},
        {Line{{16, 32}, {16, 52}}, 5},
        {Line{{6, 4}, {26, 4}}, 5}}},
      {"ﾀ! ﾝ/ ﾀ",
       {{Line{{0, 25}, {53, 25}}, 4},
        {Polyline{{{4, 14}, {8, 3}, {16, 19}, {24, -16}, {26, -16}}}, 3},
        {Line{{26, -16}, {53, -16}}, 3}}},
  };
  platform.SetPenWidth(1);
  for (const auto& [markup, expected] : cases) {
    Strokes strokes;
    for (const Painting& painting : Draw(markup).paintings) {
      strokes.emplace_back(painting.shape, painting.pen);
    }
    EXPECT_EQ(strokes, expected) << markup;
    EXPECT_EQ(platform.GetPenWidth(), 1) << markup;
  }
}

TEST_F(Formula, RunsAnOverlineFromTheRootSignToItsEndMark) {
  const Recording root = Draw("!12ﾝ3");
  EXPECT_THAT(root.All<Polyline>(),
              ElementsAre(Polyline{{{4, 36}, {8, 24}, {16, 40}, {24, -4}, {32, -4}}}));
  EXPECT_THAT(root.All<Line>(), ElementsAre(Line{{28, -4}, {55, -4}}, Line{{28, -4}, {82, -4}}));
  EXPECT_EQ(Draw("#　　ﾝ").All<Line>().back(), (Line{{32, -14}, {100, -14}}));
}

TEST_F(Formula, CentresAFractionOnItsBarUnderATallRoot) {
  const Recording fraction = Draw("#ﾀ4/25ﾀﾝ");
  EXPECT_THAT(fraction.All<Line>(),
              ElementsAre(Line{{32, 25}, {96, 25}}, Line{{32, -14}, {96, -14}}));
  EXPECT_THAT(fraction.All<Text>(),
              ElementsAre(Text{{32, 28}, {4, 2}, kBody, "2"}, Text{{64, 28}, {4, 2}, kBody, "5"},
                          Text{{48, -10}, {4, 2}, kBody, "4"}));
}

TEST_F(Formula, LowersADenominatorForRootsAndExponents) {
  for (const auto& [markup, y] : {std::pair("ﾀ2/3ﾀ", 28),
                                  {"ﾀ!2ﾝ/3ﾀ", 36},
                                  {"ﾀ2/!3ﾝﾀ", 36},
                                  {"ﾀ2/3^2ﾀ", 36},
                                  {"ﾀ2/√3ﾝﾀ", 44}}) {
    EXPECT_EQ(Draw(markup).All<Text>().front().at.y, y) << markup;
    EXPECT_EQ(screen.formula.tbboyaky, y) << markup;
  }
}

TEST_F(Formula, MakesOnePairOfBracketsTall) {
  screen.formula.kakko = true;
  EXPECT_THAT(Draw("()(").All<Text>(),
              ElementsAre(Text{{-4, -6}, {3, 4}, kBody, "("}, Text{{33, -6}, {3, 4}, kBody, ")"},
                          Text{{54, 0}, {3, 3}, kBody, "("}));
}

TEST_F(Formula, CarriesOpenMarksIntoTheNextTextAlsoWhenMeasuring) {
  MeasureFormula(screen, "!");
  EXPECT_THAT(Draw("12ﾝ^").All<Line>(),
              ElementsAre(Line{{28, -4}, {27, -4}}, Line{{28, -4}, {54, -4}}));
  DrawPlainText(screen, {0, 0}, kBody, "22");
  EXPECT_EQ(recording().Characters(), "2２");
}

TEST_F(Formula, CanSetThePointOfAFractionHigh) {
  EXPECT_EQ(Draw("ﾀ./1ﾀ").All<Text>().back().at.y, 4);
  screen.settings.high_point_in_fractions = true;
  EXPECT_EQ(Draw("ﾀ./1ﾀ").All<Text>().back().at.y, -10);
  EXPECT_EQ(Draw(".").All<Text>().back().at.y, 14);
}

TEST_F(Formula, DrawsAnyMarkUpEvenMalformed) {
  std::vector<std::string> pieces{"\xFF", "\xEF", "\x80", "\xC0\x80", "\xED\xA0\x80", {'\0'}};
  for (const char32_t character : Decode("ﾀﾀ/!√#ﾝ^\\()&la1.=数- 😀")) {
    pieces.push_back(Encode(character));
  }
  std::mt19937 random(1);
  for (int round = 0; round < 20000; ++round) {
    std::string markup;
    for (auto length = random() % 16; length > 0; --length) {
      markup += pieces[random() % pieces.size()];
    }
    const FormulaState before = screen.formula;
    const float width = MeasureFormula(screen, markup);
    screen.formula = before;
    ASSERT_EQ(DrawFormula(screen, {0, 0}, kBody, markup).x, width) << markup;
    platform.TakeRecording();
  }
  screen.formula = {};
  EXPECT_EQ(Draw("1\xE6\x95\xC0\x80\xED\xA0\x80😀").Characters(), "1�������😀");
}

}  // namespace
}  // namespace tutor
