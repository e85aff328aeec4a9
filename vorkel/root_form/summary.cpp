#include "framework/lesson/vocabulary.h"
#include "vorkel/root_form/items.h"

namespace tutor::vorkel {

void ShowRootFormSummary(Screen& screen) {
  TextCursor page = NewPage(screen, kNarrowPage);
  page.At(44, 30).Write(kNote, " <a!bﾝ への変形>");
  page.At(88, 100).Write(kEmphasis, "① 平方数を使う ").Write(kBody, "!16*2ﾝ=4!2ﾝ");
  page.Down(70).Write(kEmphasis, "② 素因数分解を使う　");
  page.Down(60).Gap(88).Write(kBody, "!2^2*3^2*2ﾝ=2*3*!2ﾝ=6!2ﾝ");
  page.Down(70).Write(kNote, "  素数でなくてもよい　");
  page.Down(60).Gap(88).Write(kBody, "!4^2*6^2*2ﾝ=4*6*!2ﾝ=24!2ﾝ");
  page.Down(70).Write(kEmphasis, "③ !bﾝで、bはこれ以上変形できない自然数にする。");
  page.Down(60).Gap(88).Write(kBody, "!72ﾝ=3!8ﾝ は、3*2!2ﾝ=6!2ﾝまで変形する。");
}

}  // namespace tutor::vorkel
