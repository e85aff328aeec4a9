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

TEST(Platform, RefusesWhatCannotBePainted) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  RecordingPlatform platform;
  const std::vector<std::pair<std::function<void()>, Fault>> cases{
      {[&] {
         platform.PaintText({.at = {NAN, 0}});
       },
       Fault::kOverflow},
      {[&] {
         platform.PaintLine({.to = {0, kInfinity}});
       },
       Fault::kOverflow},
      {[&] {
         platform.PaintBox({.rect = {.from = {-kInfinity, 0}}});
       },
       Fault::kOverflow},
      {[&] { platform.PaintCircle({.radius = NAN}); }, Fault::kOverflow},
      {[&] {
         platform.PaintPolyline({.points = {{0, 0}, {NAN, 0}}});
       },
       Fault::kOverflow},
      {[&] { platform.PaintCircle({.radius = -1}); }, Fault::kBadArgument},
      {[&] { platform.PaintPolyline({}); }, Fault::kBadArgument},
      {[&] { platform.SetFontSize(0); }, Fault::kBadArgument},
  };
  for (const auto& [call, expected] : cases) {
    std::optional<Fault> fault;
    TrapErrors(call, [&fault](const RuntimeError& error) { fault = error.fault(); });
    EXPECT_EQ(fault, expected);
  }
  EXPECT_TRUE(platform.recording().paintings.empty());
}

}  // namespace
}  // namespace tutor
