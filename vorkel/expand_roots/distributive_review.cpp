#include "framework/lesson/vocabulary.h"
#include "vorkel/expand_roots/items.h"

namespace tutor::vorkel {

void ShowDistributiveReview(Screen& screen) {
  TextCursor page = NewPage(screen, kNarrowShortPage);
  page.At(88, 30).Write(kEmphasis, "<分配復習>").Write(kBody, "　次の計算をしなさい。");

  page.Down(70).Tab(44).Write(kBody, "① (x+3)(y+5)").WaitForKey();
  page.Down(70).Write(kBody, "=x(y+5)+3(y+5)").WaitForKey();
  page.Down(70).Write(kEmphasis, "=xy+5x+3y+15").WaitForKey();

  page.Down(70).Tab(44).Write(kBody, "② (3x+2)(x-4)").WaitForKey();
  page.Down(70).Write(kBody, "=3x(x-4)+2(x-4)").WaitForKey();
  page.Down(70).Write(kBody, "=3x^2-12x+2x-8").WaitForKey();
  page.Gap(88).Write(kAnswer, "同類項をまとめる").WaitForKey();
  page.Down(70).Write(kEmphasis, "=3x^2-10x-8");
}

}  // namespace tutor::vorkel
