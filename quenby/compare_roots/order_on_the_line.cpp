#include "framework/lesson/vocabulary.h"
#include "quenby/compare_roots/items.h"
#include "quenby/compare_roots/short_number_line.h"

namespace tutor::quenby {

void CompareRootsTask1(Screen& screen) {
  constexpr float kRootOfTwo = 1.4F;  // Near enough for the picture.

  TextCursor page = NewPage(screen, kNarrowPage);
  const NumberLine line = DrawNumberLineMinus2To2(screen, {200, 270});
  PlotPointWithArcFromZero(screen, line, {kRootOfTwo, "!2ﾝ"}, kEmphasis);
  PlotPointWithArcFromZero(screen, line, {-kRootOfTwo, "①"}, kAnswer);
  page.At(36, 30).Write(kBody, "課1 数直線で、0から!2ﾝまでの距離と");
  page.At(80, 90).Write(kBody, " 0から①までの距離が等しいとき、①の数をいいなさい。").WaitForKey();

  // The label only, short of the tick at -1, which stands 36 to the right of the point.
  page.Erase(line.PlaceOf(-kRootOfTwo) - Point{44, kPointLabelRise}, {66, 50});
  PlotPointWithArcFromZero(screen, line, {-kRootOfTwo, "-!2ﾝ"}, kAnswer);
  page.WaitForKey();

  page.At(80, 360).Gap(40).Write(kAnswer, "< ! ﾝ のついた数の正と負 >");
  page.Down(60).Write(kBody, "①").Write(kEmphasis, "!2ﾝ　は正(0より大きい数)");
  page.Down(60).Write(kBody, "②").Write(kEmphasis, "-!2ﾝ は負(0より小さい数)で、");
  page.Down(60).Write(kBody, "③").Write(kEmphasis, "絶対値（0からの距離）が等しい");
}

void CompareRootsReview(Screen& screen) {
  TextCursor page = NewPage(screen);
  page.At(44, 30).Write(kBody, "復習 次の数の大小を不等号を使って表しなさい。");
  page.Down(70).Write(kBody, "① 1,2").Tab(440).Write(kBody, "② -1,-2").WaitForKey();
  page.At(132, 160).Write(kEmphasis, "1<2").WaitForKey();

  const NumberLine line = DrawNumberLineMinus2To2(screen, {660, 480});
  PlotTwoPointsOnLine(screen, line, {2, "2"}, {1, "1"});
  page.At(44, 420).Write(kNote, "数直線では、");
  page.Down(50).Write(kNote, "右が大きく、左が小さい。").WaitForKey();

  page.At(528, 160).Write(kEmphasis, "-1>-2");
  PlotTwoPointsOnLine(screen, line, {-1, "-1"}, {-2, "-2"});
  page.At(484, 210).Write(kEmphasis, "負の数は反対になる");
}

}  // namespace tutor::quenby
