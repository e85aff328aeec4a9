#include "platform/platform.h"

#include <cmath>
#include <functional>
#include <limits>
#include <set>

#include <gtest/gtest.h>

#include "platform/runtime_error.h"
#include "tests/support/recording_platform.h"

namespace tutor {
namespace {

TEST(RandomSequence, IsTheSameOnEveryMachine) {
  RandomSequence sequence(0);
  // The leading bits of SplitMix64's published first values.
  EXPECT_EQ(sequence.Next(), 0xE220A8 * 0x1p-24F);
  EXPECT_EQ(sequence.Next(), 0x6E789E * 0x1p-24F);
}

TEST(RandomSequence, NeighbouringSeedsGiveUnrelatedValues) {
  std::set<std::pair<int, int>> neighbouring_thirds;
  for (int seed = 0; seed < 141; ++seed) {
    neighbouring_thirds.emplace(RandomSequence(seed).Next() * 3,
                                RandomSequence(seed + 1).Next() * 3);
  }
  EXPECT_EQ(neighbouring_thirds.size(), 9);
}

std::optional<Fault> FaultOf(const std::function<void()>& call) {
  std::optional<Fault> fault;
  TrapErrors(call, [&fault](const RuntimeError& error) { fault = error.fault(); });
  return fault;
}

TEST(Platform, RefusesWhatCannotBePainted) {
  constexpr Point kNowhere{NAN, 0};
  constexpr Point kInfinitelyFar{0, std::numeric_limits<float>::infinity()};
  RecordingPlatform platform;
  EXPECT_EQ(FaultOf([&] { platform.PaintText({.at = kNowhere}); }), Fault::kOverflow);
  EXPECT_EQ(FaultOf([&] { platform.PaintLine({.to = kInfinitelyFar}); }), Fault::kOverflow);
  EXPECT_EQ(FaultOf([&] { platform.PaintBox({{.from = kInfinitelyFar}}); }), Fault::kOverflow);
  EXPECT_EQ(FaultOf([&] { platform.PaintCircle({.radius = NAN}); }), Fault::kOverflow);
  EXPECT_EQ(FaultOf([&] { platform.PaintPolyline({{{0, 0}, kNowhere}}); }), Fault::kOverflow);
  EXPECT_EQ(FaultOf([&] { platform.PaintCircle({.radius = -1}); }), Fault::kBadArgument);
  EXPECT_EQ(FaultOf([&] { platform.PaintPolyline({}); }), Fault::kBadArgument);
  EXPECT_EQ(FaultOf([&] { platform.SetFontSize(0); }), Fault::kBadArgument);
  EXPECT_TRUE(platform.recording().paintings.empty());
}

TEST(TrapErrors, TakesAContainersBadIndexForARunTimeError) {
  std::vector<int> numbers(2);
  EXPECT_EQ(FaultOf([&] { numbers.at(2) = 1; }), Fault::kBadIndex);
}

}  // namespace
}  // namespace tutor
