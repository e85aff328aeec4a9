#include "framework/lesson/vocabulary.h"
#include "quenby/root_values/items.h"

namespace tutor::quenby {

void ShowRootValuesQuestion2And3Answers(Screen& screen) {
  TextCursor page = AnswerPage(screen, {.text = "<問2解答>", .x = 40}).WaitForKey();
  page.At(70, 90).Write(kEmphasis, "!10ﾝの近似値は、3.162").WaitForKey();
  page.Down(60).Write(kEmphasis, "!15ﾝの近似値は、3.873").WaitForKey();

  page.At(40, 220).Write(kNote, "<問3解答>");
  page.At(114, 290).Write(kBody, "正方形の面積が18m^2 だから").WaitForKey();
  page.Down(70).Write(kBody, "1辺の長さは、!18ﾝ m").WaitForKey();
  page.Down(70).Write(kBody, "!18ﾝ の近似値は 4.242だから").WaitForKey();
  page.Down(70).Write(kAnswer, "約4.24m");
}

}  // namespace tutor::quenby
