#include "framework/lesson/vocabulary.h"
#include "quenby/approximations/items.h"

namespace tutor::quenby {

void ShowApproximateValueAndError(Screen& screen) {
  TextCursor page = NewPage(screen);
  page.At(40, 20).Write(kAnswer, "<近似値と誤差>").WaitForKey();
  page.Down(50).Write(kEmphasis, "近似値");
  page.Write(kBody, "…測定して得られた値などのように、真の値に近い値").WaitForKey();
  page.Down(50).Write(kEmphasis, "誤差").Write(kBody, "…近似値から真の値を引いた差").WaitForKey();
  page.Write(kEmphasis, " 誤差＝近似値－真の値").WaitForKey();

  page.Down(90).Write(kEmphasis, "課題1　");
  page.Write(kBody, "真の長さが30mmの線分を測ったら、31mmだった。");
  page.Down(50).Write(kBody, "近似値と誤差を答えなさい。");
  page.Down(60).Write(kNote, "<解答>");
  page.Down(50).Write(kEmphasis, "近似値　").WaitForKey().Write(kAnswer, "31mm");
  page.Down(50).Write(kEmphasis, "誤差　").WaitForKey();
  page.Write(kBody, "31-30=").Write(kAnswer, "1(mm)");
}

}  // namespace tutor::quenby
