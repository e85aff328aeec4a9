// Which numbers round to a given value, worked out on a number line.

#include "framework/figures/dimension_arc.h"
#include "framework/figures/rounding_number_line.h"
#include "framework/lesson/vocabulary.h"
#include "quenby/approximations/items.h"

namespace tutor::quenby {
namespace {

constexpr float kPointRadius = 10;

// The words and numbers in which one explanation of a range differs from another.
struct RoundingRange {
  std::string_view kept_place;
  std::string_view rounded_place;
  int kept = 0;  // What the approximate value has in the kept place.
  float lower_bound = 0;
  float upper_bound = 0;
  std::string_view below;  // How "less than" is put.
  std::string_view letter;
  float conclusion_step = 0;  // From the last bound down to the conclusion.
};

// The range is made of two halves: the numbers that round up and those that round down.
struct Half {
  std::string_view mark;
  int kept = 0;
  std::string_view rounding;
  Point from;
  Point to;
};

// Says which numbers the half holds, and marks them on the line.
void IntroduceHalf(TextCursor& page, const RoundingRange& range, const Half& half) {
  page.Write(kEmphasis, half.mark).Write(kBody, range.kept_place, "が").Write(kEmphasis, half.kept);
  page.Write(kBody, "で、", range.rounded_place, "が四捨五入で");
  page.Write(kEmphasis, half.rounding, "数の場合");
  DrawDimensionArc(page.screen(), {.from = half.from,
                                   .to = half.to,
                                   .side = ArcSide::kLeft,
                                   .dot_colour = kNote,
                                   .label = std::string(half.mark),
                                   .label_colour = kEmphasis});
}

// Starts on the cursor's line. The lower bound belongs to the range and gets a closed point; the
// upper one does not and gets an open one.
void ExplainRange(TextCursor& page, const RoundingPoints& line, const RoundingRange& range) {
  Screen& screen = page.screen();
  IntroduceHalf(page, range,
                {.mark = "①",
                 .kept = range.kept - 1,
                 .rounding = "くり上がる",
                 .from = line.lower_bound,
                 .to = line.value});
  DrawDot(screen, line.lower_bound, kPointRadius, kGreen);
  page.WaitForKey().Down(50).Gap(60).Write(kEmphasis, range.lower_bound, "以上の数").WaitForKey();

  IntroduceHalf(page.Down(50), range,
                {.mark = "②",
                 .kept = range.kept,
                 .rounding = "切り捨てられる",
                 .from = line.value,
                 .to = line.upper_bound});
  screen.platform.PaintCircle(
      {.centre = line.upper_bound, .radius = kPointRadius, .colour = kGreen});
  page.WaitForKey().Down(50).Gap(60).Write(kEmphasis, range.upper_bound, range.below).WaitForKey();

  page.Down(range.conclusion_step).Write(kBody, "したがって、");
  page.Write(kAnswer, range.lower_bound, "≦", range.letter, "<", range.upper_bound);
}

int PickRoundedValue(Dice& dice, LastPick& last_pick) {
  return last_pick.PickAnother([&dice] { return dice.Between(2, 31); });
}

void ShowWholeNumberRange(TextCursor& page, int value) {
  const float lower_bound = value - 0.5F;
  const float upper_bound = value + 0.5F;
  page = NewPage(page.screen()).Pen(5);
  page.At(40, 30).Write(kEmphasis, "課題2　");
  page.Write(kBody, "ある数xの小数第一位を四捨五入した近似値が");
  page.Write(kEmphasis, value).Write(kBody, "だった。");
  page.Down(50).Write(kBody, "xの範囲を不等号で表しなさい。");
  const RoundingPoints line =
      DrawRoundingNumberLine(page.screen(), {400, 80},
                             {Markup(value - 1, ".0"), Markup(lower_bound), Markup(value, ".0"),
                              Markup(upper_bound), Markup(value + 1, ".0")});
  page.WaitForKey().Down(150).Write(kNote, "<解答>");
  ExplainRange(page.Down(50), line,
               {.kept_place = "整数部分",
                .rounded_place = "小数第一位",
                .kept = value,
                .lower_bound = lower_bound,
                .upper_bound = upper_bound,
                .below = "未満の数",
                .letter = "x",
                .conclusion_step = 50});
}

}  // namespace

void RoundingRangeDrill(Screen& screen, LastPick& last_pick) {
  TextCursor page(screen);
  DrillLoop(page, With(last_pick, PickRoundedValue), ShowWholeNumberRange);
  page.Down(100).Write(kNote, "教科書P49 問1をやろう");
}

void ShowApproximationsQuestion1Answer(Screen& screen) {
  TextCursor page = NewPage(screen).Pen(5);
  const RoundingPoints line =
      DrawRoundingNumberLine(screen, {480, -20}, {"1.5", "1.55", "1.6", "1.65", "1.7"});
  page.At(40, 30).Write(kEmphasis, "<教科書P49 問1解答>").WaitForKey();
  ExplainRange(page.Down(125), line,
               {.kept_place = "小数第1位",
                .rounded_place = "小数第2位",
                .kept = 6,
                .lower_bound = 1.55F,
                .upper_bound = 1.65F,
                .below = "より小さい数",
                .letter = "a",
                .conclusion_step = 60});
}

}  // namespace tutor::quenby
