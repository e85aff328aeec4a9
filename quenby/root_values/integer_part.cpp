#include <cmath>

#include "framework/lesson/vocabulary.h"
#include "quenby/root_values/items.h"

namespace tutor::quenby {
namespace {

int MakeRadicand(Dice& dice) { return PickNonSquare(dice, 98); }

void ShowIntegerPart(TextCursor& page, int radicand) {
  const int whole = static_cast<int>(std::sqrt(radicand));

  page.EraseFrom(30);
  page.At(44, 30).Write(kBody, "練習 次の数の整数部分をいいなさい。").WaitForKey();
  page.Down(80).Tab(176).Write(kBody, Root(radicand)).WaitForKey();
  page.Down(70).Write(kEmphasis, "<解答>");
  page.At(88, 250).Write(kBody, whole, "<", Root(radicand), "<", whole + 1);
  page.Down(70).WriteBoxed(kAnswerBox, whole);
}

}  // namespace

void ShowIntegerPartExample(Screen& screen) {
  TextCursor page = NewPage(screen);
  page.At(44, 30).Write(kBody, "例2 !20ﾝの整数部分をいいなさい。").WaitForKey();
  page.Down(80).Write(kEmphasis, "考え方…2乗　差が1").WaitForKey();
  page.Down(70).Write(kNote, "<解答>").WaitForKey();
  page.At(88, 250).Write(kBody, "4^2=16,5^2=25 で");
  page.Down(70).Write(kBody, "4^2<20<5^2 だから").WaitForKey();
  page.Down(70).Write(kBody, "!4^2ﾝ<!20ﾝ<!5^2ﾝ").WaitForKey();
  page.Down(70).Write(kBody, "4<!20ﾝ<5").WaitForKey();
  page.Down(70).WriteBoxed(kAnswerBox, "4");
}

void IntegerPartDrill(Screen& screen) {
  TextCursor page = NewPage(screen);
  DrillLoop(page, MakeRadicand, ShowIntegerPart);
}

}  // namespace tutor::quenby
