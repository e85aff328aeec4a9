#include "framework/lesson/vocabulary.h"
#include "vorkel/rationalise/items.h"

namespace tutor::vorkel {

void ShowRationaliseSummary(Screen& screen) {
  TextCursor page = NewPage(screen, kNarrowPage);
  page.At(0, 30).Write(kNote, " <乗除まとめ>");
  page.At(44, 100).Write(kEmphasis, "(1)a!bﾝ*c!dﾝ=ac!bdﾝ   ");
  page.Down(110).Write(kEmphasis, "(2)!aﾝ/!bﾝ=ﾀ!aﾝ/!bﾝﾀ=#ﾀa/bﾀﾝ");
  page.Down(110).Write(kEmphasis, "(3)a!bﾝ にする");
  page.Down(60).Tab(88).Write(kBody, "①平方数 ②共通因数からa^2をつくる");
  page.Down(60).Write(kEmphasis, "(4)分母の有理化");
  page.Down(60).Tab(88).Write(kBody, "①分母の! ﾝを分母・分子にかける");
  page.Down(60).Tab(88).Write(kBody, "②約分を忘れない");
}

}  // namespace tutor::vorkel
