#include "framework/prompts/start_up.h"

#include <gmock/gmock.h>

#include "framework/prompts/main_menu_loop.h"
#include "tests/support/printers.h"
#include "tests/support/recording_platform.h"

namespace tutor {
namespace {

TEST(StartUp, SeedsWithTheSumOfTheClock) {
  RecordingPlatform platform;
  platform.SetClock("23:59:08");
  StartUp(platform, {"Test", [](Screen&) {}});
  EXPECT_EQ(platform.NextRandom(), RandomSequence(90).Next());
  EXPECT_EQ(platform.GetPenWidth(), 3);
}

TEST(StartUp, ShowsARunTimeErrorUntilTheWindowIsClosed) {
  RecordingPlatform platform;
  platform.Type("1\n");
  platform.Hesitate();
  platform.Type("9\n");
  StartUp(platform, {"Test", [](Screen&) { throw RuntimeError(Fault::kZeroDivisor, 120); }});

  const std::vector<Painting>& paintings = platform.recording().paintings;
  ASSERT_EQ(paintings.size(), 2);
  EXPECT_TRUE(std::holds_alternative<Blackout>(paintings[0].shape));
  EXPECT_EQ(std::get<Text>(paintings[1].shape),
            (Text{{288, 432},
                  {},
                  kYellow,
                  " 120, 2エラーが発生しました。マウスで×をクリックして下さい。"}));
  EXPECT_FALSE(platform.has_keys());
}

TEST(MainMenuLoop, ChoosesByTheEntrysValueAndAsksAgainOutOfRange) {
  RecordedScreen page;
  std::string opened;
  const auto open = [&opened](char lesson) {
    return [&opened, lesson](Screen&) { opened += lesson; };
  };
  page.platform.Type("0\n\n-1\n1/2\n4\n3.5\n1/0\n999999999\n02\n1.9\n5/2\n6/2\nx");

  EXPECT_THROW(MainMenuLoop(page.screen, {{"1", open('1')}, {"2", open('2')}, {"3"}}),
               ProgramEnded);
  EXPECT_EQ(opened, "212");
  EXPECT_EQ(page.platform.ReadKey(), U'x');
}

}  // namespace
}  // namespace tutor
