#include "framework/lesson/vocabulary.h"
#include "vorkel/root_products/items.h"

namespace tutor::vorkel {

void RootProductsSummary(Screen& screen) {
  TextCursor page = NewPage(screen, kNarrowPage);
  page.At(44, 30).Write(kAnswer, " <平方根の積と商> (a,bは正の数)");
  page.At(88, 100).Write(kEmphasis, "① !aﾝ*!bﾝ=!abﾝ");
  page.Down(100).Write(kEmphasis, "② ﾀ!aﾝ/!bﾝﾀ=#ﾀa/bﾀﾝ").Write(kBody, " (!aﾝ/!bﾝ=!a/bﾝ)");
  page.Down(100).Write(kEmphasis, "③ 3*!2ﾝ=3!2ﾝ ");
  page.Write(kBody, " (*をはぶく。文字と同じように計算する。)");
  page.Down(100).Write(kBody, "④ !aﾝ*!bﾝ は!aﾝ!bﾝ とかいてもよい。");
}

}  // namespace tutor::vorkel
