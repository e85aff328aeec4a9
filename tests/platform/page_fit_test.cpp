#include "platform/page_fit.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/painting_record.h"

namespace tutor {
namespace {

TEST(FitPage, FillsTheWidthOrTheHeightOfTheWindowCentredOnWholePixels) {
  struct Case {
    int width;
    int height;
    PageFit fit;
  };
  const std::vector<Case> cases{
      {1366, 749, {1366 / 1344.0, 0, 19, 1366, 711}},  // A laptop, under the window's title.
      {1920, 1080, {1920 / 1344.0, 0, 40, 1920, 1000}},
      {3840, 2160, {3840 / 1344.0, 0, 80, 3840, 2000}},
      {600, 400, {600 / 1344.0, 0, 43, 600, 313}},
      {1000, 300, {300 / 700.0, 212, 0, 576, 300}},
      {1344, 700, {1, 0, 0, 1344, 700}},
  };
  for (const Case& test : cases) {
    const PageFit fit = FitPage(test.width, test.height);
    SCOPED_TRACE(testing::Message() << test.width << " x " << test.height);
    EXPECT_DOUBLE_EQ(fit.scale, test.fit.scale);
    EXPECT_EQ(fit.left, test.fit.left);
    EXPECT_EQ(fit.top, test.fit.top);
    EXPECT_EQ(fit.width, test.fit.width);
    EXPECT_EQ(fit.height, test.fit.height);
  }
}

Painting BoxPainting(Rect rect, std::optional<Colour> fill, int pen = 3) {
  return {Box{.rect = rect, .colour = kPaper, .fill = fill}, pen};
}

TEST(PaintingRecord, KeepsWhatWasPaintedSinceThePageWasLastCoveredWhole) {
  const Painting line{Line{{10, 10}, {20, 20}}};
  struct Case {
    Painting painting;
    bool covers;
  };
  const std::vector<Case> cases{
      {BoxPainting({{0, 0}, {1760, 1800}}, kPaper), true},
      {BoxPainting({{1760, 1800}, {0, 0}}, kTeal), true},
      {BoxPainting({{1.5, 1.5}, {1342.5, 698.5}}, kPaper), true},  // The border reaches the edge.
      {BoxPainting({{1.5, 1.5}, {1342.5, 698.5}}, kPaper, 2), false},
      {BoxPainting({{0, 0}, {1320, 1300}}, kPaper), false},  // A strip stays on the right.
      {BoxPainting({{0, 0}, {1760, 1800}}, std::nullopt), false},
      {{Blackout{}}, true},
  };
  for (const Case& test : cases) {
    PaintingRecord record;
    record.Add(line);
    record.Add(test.painting);
    record.Add(line);
    SCOPED_TRACE(testing::Message() << "case " << &test - cases.data());
    EXPECT_EQ(record.paintings().size(), test.covers ? 2 : 3);
    EXPECT_EQ(record.covers_whole_page(), test.covers);
  }
}

TEST(PaintingRecord, KeepsTheRoomAroundThePageBlackOnceBlackedOut) {
  PaintingRecord record;
  EXPECT_EQ(record.surround(), kPaper);
  record.Add({Blackout{}});
  record.Add(BoxPainting({{0, 0}, {1760, 1800}}, kPaper));
  EXPECT_EQ(record.surround(), kBody);
}

}  // namespace
}  // namespace tutor
