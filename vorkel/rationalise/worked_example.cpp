#include "framework/lesson/vocabulary.h"
#include "vorkel/rationalise/items.h"

namespace tutor::vorkel {

void ShowRationaliseExample(Screen& screen) {
  TextCursor page = NewPage(screen, kNarrowShortPage);
  page.At(88, 30).Write(kBody, "例6-5 次の数の分母を有理化しなさい。").WaitForKey();

  page.At(44, 120).Write(kBody, "(1) ﾀ5/!18ﾝﾀ").WaitForKey();
  page.At(88, 210).Write(kNote, "=ﾀ5/3!2ﾝﾀ").WaitForKey();
  page.Down(90).Write(kBody, "=ﾀ5*!2ﾝ/3!2ﾝ*!2ﾝﾀ").WaitForKey();
  page.Down(90).Write(kBody, "=ﾀ5!2ﾝ/3*2ﾀ").WaitForKey();
  page.Down(100).Write(kEmphasis, "=ﾀ5!2ﾝ/6ﾀ").WaitForKey();
  page.Tab(308).Write(kAnswer, "a!bﾝ になおす！").WaitForKey();

  page.At(572, 120).Write(kBody, "(2) ﾀ2!5ﾝ/!10ﾝﾀ").WaitForKey();
  page.At(616, 210).Write(kBody, "=ﾀ2!5ﾝ*!10ﾝ/!10ﾝ*!10ﾝﾀ").WaitForKey();
  page.Down(90).Write(kBody, "=ﾀ2!50ﾝ/10ﾀ").WaitForKey();
  page.Down(90).Write(kNote, "=ﾀ2*5!2ﾝ/10ﾀ").WaitForKey();
  page.Down(90).Write(kEmphasis, "=!2ﾝ").WaitForKey();

  page.At(44, 570).Write(kNote, "教科書 問7 をしなさい。");
}

}  // namespace tutor::vorkel
