#include <array>

#include "framework/lesson/vocabulary.h"
#include "vorkel/root_products/items.h"

namespace tutor::vorkel {
namespace {

// The column of points to watch, which grows by one whenever an example has shown it.
class PointsToWatch {
 public:
  PointsToWatch(Screen& screen, Point heading) : column_(screen) {
    column_.At(836, heading.y).Tab(heading.x).Write(kEmphasis, "注意点");
  }

  // Goes on with the list as far as the point with this number.
  TextCursor& ListUpTo(std::size_t number) {
    while (listed_ < number) {
      column_.Down(60).Write(kNote, kPoints.at(listed_++));
    }
    return column_;
  }

 private:
  static constexpr std::array kPoints{"(1) !a^2ﾝ=aまで", "(2) －をつけ忘れない", "(3) *を省く",
                                      "(4) 1は書かない", "(5) 約分する"};

  TextCursor column_;
  std::size_t listed_ = 0;
};

TextCursor NewExamplePage(Screen& screen) {
  return NewPage(screen).At(44, 30).Write(kBody, "例 次の計算をしなさい。");
}

void WorkProducts(Screen& screen) {
  TextCursor page = NewExamplePage(screen);
  page.At(44, 100).Write(kBody, "① !7ﾝ*!2ﾝ");
  page.At(484, 100).Write(kBody, "② !18ﾝ*!2ﾝ");
  page.At(924, 100).Write(kBody, "③ !7ﾝ*(-!2ﾝ)");
  page.At(44, 400).Write(kBody, "④ 2*!3ﾝ");
  page.At(484, 400).Write(kBody, "⑤ -1*!3ﾝ").WaitForKey();
  PointsToWatch points(screen, {836, 320});

  page.At(88, 160).Write(kNote, "=!7*2ﾝ").WaitForKey();
  page.Down(60).Write(kEmphasis, "=!14ﾝ").WaitForKey();

  page.At(528, 160).Write(kNote, "=!18*2ﾝ").WaitForKey();
  page.Down(60).Write(kBody, "=!36ﾝ").WaitForKey();
  page.Down(70).Write(kBody, "=!6^2ﾝ").WaitForKey();
  page.Down(60).Write(kEmphasis, "=6");
  points.ListUpTo(1).WaitForKey();

  page.At(968, 160).Write(kNote, "=-!7*2ﾝ").WaitForKey();
  page.Down(60).Write(kEmphasis, "=-!14ﾝ");
  points.ListUpTo(2).WaitForKey();

  page.At(88, 460).Write(kEmphasis, "=2!3ﾝ");
  points.ListUpTo(3).WaitForKey();

  page.At(528, 460).Write(kEmphasis, "=-!3ﾝ");
  points.ListUpTo(4).WaitForKey();
}

void WorkQuotients(Screen& screen) {
  TextCursor page = NewExamplePage(screen);
  page.At(44, 120).Write(kBody, "⑥ ﾀ!75ﾝ/!5ﾝﾀ");
  page.At(352, 100).Write(kBody, "⑦ (-!125ﾝ)/!5ﾝ");
  PointsToWatch points(screen, {968, 100});
  points.ListUpTo(4).WaitForKey();

  page.At(88, 240).Write(kBody, "=#ﾀ75/5ﾀﾝ").WaitForKey();
  page.Down(120).Write(kEmphasis, "=!15ﾝ");
  points.ListUpTo(5).WaitForKey();

  page.At(396, 200).Write(kBody, "=-#ﾀ125/5ﾀﾝ").WaitForKey();
  page.Down(100).Write(kBody, "=-!25ﾝ").WaitForKey();
  page.Down(80).Write(kBody, "=-!5^2ﾝ").WaitForKey();
  page.Down(70).Write(kEmphasis, "=-5").WaitForKey();

  page.At(44, 570).Write(kBody, "教科書問2　をしなさい。");
}

}  // namespace

void RootProductsExample1(Screen& screen) {
  WorkProducts(screen);
  WorkQuotients(screen);
}

}  // namespace tutor::vorkel
