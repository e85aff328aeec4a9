#include <gmock/gmock.h>

#include "framework/prompts/answer_field.h"
#include "framework/prompts/key_wait.h"
#include "framework/prompts/number_prompts.h"
#include "framework/prompts/regions.h"
#include "tests/support/printers.h"
#include "tests/support/recording_platform.h"

namespace tutor {
namespace {

using testing::ElementsAre;
using testing::Field;

constexpr Box Erased(Rect rect) { return {rect, kPaper, kPaper}; }

struct Prompts : testing::Test, RecordedScreen {};

TEST_F(Prompts, TheAnswerFieldEditsByItsKeys) {
  const std::vector<std::pair<std::string, std::string>> entries{
      {"\n", ""},
      {"-3.5/2\n", "-3.5/2"},
      {"a 1+*,:2\x1B\n", "12"},
      {"123\b4\n", "4"},
      {"123\f4\n", "4"},
      {"123456789\n", "123456789"},
      {"1234567890\n\n", ""},
      {"123456789012\n", "2"},
  };
  for (const auto& [keys, entry] : entries) {
    platform.Type(keys);
    EXPECT_EQ(ReadAnswer(screen), entry) << keys;
    EXPECT_FALSE(platform.has_keys()) << keys;
  }
}

TEST_F(Prompts, TheCursorBlinksBehindWhatIsTyped) {
  platform.Hesitate();
  platform.Hesitate();
  platform.Type("3.5\n");
  ReadAnswer(screen);

  const std::vector<Circle> cursor = recording().All<Circle>();
  EXPECT_EQ(cursor[0], (Circle{{1064, 656}, 4, kAnswer, kAnswer}));
  EXPECT_EQ(cursor[1], (Circle{{1064, 656}, 4, kPaper, kPaper}));
  EXPECT_EQ(cursor.back(), (Circle{{1096, 656}, 4, kPaper, kPaper}));
  EXPECT_THAT(
      recording().All<Text>(),
      ElementsAre(Field(&Text::at, Point{1008, 648}), Field(&Text::text, "力"),
                  Text{{1056, 648}, {}, kAnswer, "３"}, Text{{1068, 648}, {}, kAnswer, "．"},
                  Text{{1072, 648}, {}, kAnswer, "５"}));
}

TEST_F(Prompts, BackspaceErasesTheEntryAndStartsAtItsLeftAgain) {
  platform.Type("12\b3\n");
  ReadAnswer(screen);
  EXPECT_EQ(recording().All<Box>().front(), Erased({{1056, 640}, {1248, 670}}));
  EXPECT_EQ(recording().All<Text>().back(), (Text{{1056, 648}, {}, kAnswer, "３"}));
}

TEST_F(Prompts, AnEntryHasAValueUnlessItDividesByZero) {
  const std::vector<std::pair<std::string, std::optional<float>>> values{
      {"", 0},     {"-", 0},      {"09", 9},   {"-.5", -0.5},  {"1.5.2", 1.5},
      {"2-3", 2},  {"3/4", 0.75}, {"/4", 0},   {"1/2/3", 0.5}, {"1/", {}},
      {"1/0", {}}, {"0/0", {}},   {"1/-", {}},
  };
  for (const auto& [entry, value] : values) {
    EXPECT_EQ(ParseAnswer(entry), value) << entry;
  }
}

TEST_F(Prompts, ALineInTheBottomBandStaysUntilTheEntryEnds) {
  platform.Type("2\n");
  EXPECT_EQ(PromptAndReadNumber(screen, "①例").text, "2");
  EXPECT_EQ(recording().All<Text>().front(), (Text{{16, 666}, {}, kBody, "①"}));
  EXPECT_EQ(std::get<Box>(recording().paintings.back().shape), Erased({{0, 657}, {992, 720}}));
}

TEST_F(Prompts, TheNextStepPromptErasesOnlyItselfAndKeepsThePen) {
  platform.SetPenWidth(5);
  platform.Type("3/2\n");
  EXPECT_EQ(AskNextStep(screen).value, 1.5);
  EXPECT_THAT(recording().All<Box>(),
              ElementsAre(Box{{{96, 639}, {400, 675}}, kYellow, kMidnight},
                          Erased({{1008, 640}, {1248, 670}}), Erased({{1008, 639}, {1168, 666}}),
                          Erased({{96, 639}, {400, 675}})));
  EXPECT_EQ(recording().paintings.front().pen, 2);
  EXPECT_EQ(platform.GetPenWidth(), 5);
}

TEST_F(Prompts, AKeyWaitTakesOneKeyAndKeepsThoseTypedAhead) {
  platform.SetPenWidth(5);
  platform.Hesitate();
  platform.Type("abcd");
  platform.Hesitate();
  platform.Type("e");

  WaitForKey(screen);
  EXPECT_THAT(recording().All<Box>(), ElementsAre(Box{{{96, 657}, {400, 693}}, kYellow, kMaroon},
                                                  Erased({{0, 657}, {400, 693}})));
  EXPECT_EQ(recording().All<Text>().front(), (Text{{128, 666}, {}, kGreen, "何"}));
  EXPECT_EQ(platform.GetPenWidth(), 5);

  EXPECT_EQ(ShowMessageAndWaitForKey(screen, "次へ"), U'b');
  FlushKeys(screen);
  EXPECT_EQ(platform.ReadKey(), U'e');
}

}  // namespace
}  // namespace tutor
