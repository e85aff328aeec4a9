#include <gmock/gmock.h>

#include "framework/lesson/vocabulary.h"
#include "tests/support/printers.h"
#include "tests/support/recording_platform.h"

namespace tutor {
namespace {

using testing::ElementsAre;
using testing::Field;

struct Lesson : testing::Test, RecordedScreen {
  Dice dice{platform};
};

TEST_F(Lesson, TheCursorGoesOnBehindATextAndReturnsToItsMargin) {
  TextCursor page(screen);
  page.At(44, 30).Write(kBody, "1").Gap(10).WriteBoxed(kStepBox).Write(kBody, "2");
  page.Down(70).Write(kBody, "3").Tab(400).Write(kBody, "4").Down(70).Write(kBody, "5");
  const auto at = [](float x, float y) { return Field(&WrittenFormula::at, Point{x, y}); };
  EXPECT_THAT(recording().formulas,
              ElementsAre(at(44, 30), at(141, 30), at(44, 100), at(400, 100), at(44, 170)));
}

TEST_F(Lesson, ASubMenuRunsItemsUntilItsLastNumber) {
  std::string run;
  platform.Type("2\n0\n4\n1/0\n\n1.5\n3\n");
  SubMenuLoop(screen, "①②③終了", {[&](Screen&) { run += '1'; }, [&](Screen&) { run += '2'; }});
  EXPECT_EQ(run, "21");
  EXPECT_FALSE(platform.has_keys());
}

TEST_F(Lesson, OnlyTheValueOneEndsADrill) {
  TextCursor page = TextCursor(screen).At(44, 30);
  int made = 0;
  platform.Type("\n2\n1.5\n-1\n1/0\n11\n2/2\n");
  const int last = DrillLoop(
      page, [&made](Dice&) { return ++made; },
      [](TextCursor& cursor, int number) { cursor.Down(70).Write(kBody, number); });
  EXPECT_EQ(last, 7);
  EXPECT_EQ(page.position(), (Point{71, 100}));
}

TEST_F(Lesson, PicksNeverRepeat) {
  LastPick last_pick;
  int previous = 0;
  for (int round = 0; round < 100; ++round) {
    const int pick = last_pick.PickAnother([this] { return dice.Between(2, 3); });
    EXPECT_THAT(pick, testing::AllOf(testing::AnyOf(2, 3), testing::Ne(previous)));
    previous = pick;

    PrimePickList primes;
    EXPECT_THAT((std::vector{primes.Pick(dice, 3), primes.Pick(dice, 2), primes.Pick(dice, 1)}),
                testing::UnorderedElementsAre(2, 3, 5));
  }
}

}  // namespace
}  // namespace tutor
