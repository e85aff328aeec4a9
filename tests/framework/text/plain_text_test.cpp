#include "framework/text/plain_text.h"

#include <gmock/gmock.h>

#include "tests/support/printers.h"
#include "tests/support/recording_platform.h"

namespace tutor {
namespace {

struct PlainText : testing::Test, RecordedScreen {};

TEST_F(PlainText, ShowsFullWidthFormsSixteenPixelsApart) {
  struct Case {
    std::string text;
    std::string shown;
    float width;
  };
  for (const Case& test : std::vector<Case>{
           {"", "", 0},
           {"番号を入力して下さい。", "番号を入力して下さい。", 176},
           {" ①!2-3/4", "　①√２－３÷４", 128},
           {"AZxzﾀ&:", "ΑＺχz―π：", 112},
           {"3.5", "３．５", 32},
           {"x^2", "χ2", 32},
           {"^ 5", "　５", 32},
       }) {
    EXPECT_EQ(DrawPlainText(screen, {0, 0}, kBody, test.text), (Point{test.width, 0})) << test.text;
    EXPECT_EQ(platform.TakeRecording().Characters(), test.shown);
  }
}

TEST_F(PlainText, TucksInThePointAndRaisesWhatStaysNarrow) {
  DrawChars(screen, {0, 0}, kBody, "3 .5^ 2");
  EXPECT_THAT(recording().All<Text>(),
              testing::ElementsAre(Text{{0, 0}, {}, kBody, "３"}, Text{{12, 0}, {}, kBody, "．"},
                                   Text{{16, 0}, {}, kBody, "５"}, Text{{32, -4}, {}, kBody, "2"}));
  EXPECT_TRUE(recording().paintings.back().font.bold);
}

}  // namespace
}  // namespace tutor
