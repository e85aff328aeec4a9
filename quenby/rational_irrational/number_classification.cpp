#include <array>

#include "framework/lesson/vocabulary.h"
#include "quenby/rational_irrational/items.h"

namespace tutor::quenby {
namespace {

// A box within another, leaving `headroom` for the outer one's name and examples.
constexpr Rect Inside(const Rect& outer, float headroom) {
  return {outer.from + Point{88, headroom}, outer.to - Point{88, 22}};
}

constexpr Rect kRationals = RectAt({44, 60}, {792, 550});
constexpr Rect kIntegers = Inside(kRationals, 200);
constexpr Rect kNaturals = Inside(kIntegers, 150);
constexpr Rect kIrrationals = RectAt({kRationals.to.x, kRationals.from.y}, {352, 550});

constexpr BoxStyle kFrameLabelBox{{132, 50}, kYellow, kPaper, kBody};

struct NumberSet {
  Rect box;
  Colour fill = kBody;
  std::string_view name;
  float indent = 0;  // Of the name.
};

// Returns a cursor whose margin is the box's left edge, on the line of the name.
TextCursor DrawSetBox(Screen& screen, const NumberSet& set) {
  screen.platform.PaintBox({.rect = set.box, .colour = kPaper, .fill = set.fill});
  return TextCursor(screen).At(set.box.from).Down(20).Gap(set.indent).Write(kYellow, set.name);
}

void DrawNaturalSet(Screen& screen) {
  TextCursor text =
      DrawSetBox(screen, {.box = kNaturals, .fill = kDarkGreen, .name = "自然数", .indent = 154});
  text.Down(60).Gap(44).Write(kPaper, "1,2,3,…");
}

void DrawIntegerSet(Screen& screen) {
  TextCursor text =
      DrawSetBox(screen, {.box = kIntegers, .fill = kPurple, .name = "整数", .indent = 264});
  text.Down(60).Gap(22).Write(kPaper, "…,-3,-2,-1,0");
}

void DrawRationalSet(Screen& screen) {
  TextCursor text =
      DrawSetBox(screen, {.box = kRationals, .fill = kTeal, .name = "有理数", .indent = 330});
  text.Down(60).Gap(44).Write(kPaper, "…,-ﾀ1/2ﾀ,-0.3,0.2,ﾀ1/3ﾀ…");
}

void DrawIrrationalSet(Screen& screen) {
  TextCursor text =
      DrawSetBox(screen, {.box = kIrrationals, .fill = kNavy, .name = "無理数", .indent = 110});
  text.Down(80).Gap(44).Write(kPaper, "-!2ﾝ,!5ﾝ");
  text.Down(60).Gap(44).Write(kPaper, "πなど");
}

void DrawNumberSetFrame(Screen& screen) {
  screen.platform.PaintBox({.rect = {kRationals.from, kIrrationals.to}, .colour = kBody});
  TextCursor(screen).At(kIrrationals.from - Point{88, 30}).WriteBoxed(kFrameLabelBox, "数");
}

}  // namespace

void ShowNumberClassification(Screen& screen) {
  // Each key adds a layer under those already shown, which are then drawn over it again.
  constexpr std::array kLayersFromTheTop{DrawNumberSetFrame, DrawNaturalSet, DrawIntegerSet,
                                         DrawRationalSet, DrawIrrationalSet};

  TextCursor page = NewPage(screen, kNarrowShortPage);
  DrawNumberSetFrame(screen);
  for (int added = 1; added < std::ssize(kLayersFromTheTop); ++added) {
    page.WaitForKey();
    for (int layer = added; layer >= 0; --layer) {
      kLayersFromTheTop.at(layer)(screen);
    }
  }
}

}  // namespace tutor::quenby
