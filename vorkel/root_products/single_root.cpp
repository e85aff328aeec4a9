// From a√b to the single root √k.

#include "framework/lesson/vocabulary.h"
#include "vorkel/common/root_multiple.h"
#include "vorkel/root_products/items.h"

namespace tutor::vorkel {
namespace {

void ShowRootMultiple(TextCursor& page, RootMultiple problem) {
  const auto [a, b] = problem;
  page.EraseFrom(30);
  page.At(44, 30).Write(kBody, "課4 !kﾝ の形にしなさい。");
  page.At(176, 110).Write(kBody, a, Root(b), "=");
  Blank::OnLine(page.Gap(10), kStepBox.Sized(220, 60)).Reveal(Root(a * a * b));
}

void WorkExample2(TextCursor& page) {
  page.At(44, 190).Write(kBody, "例2 !kﾝ の形にしなさい。");
  page.At(84, 270).Gap(27).Write(kBody, "7!2ﾝ").WaitForKey();
  const Point second_column = page.position() + Point{220, 0};
  page.Down(70).Write(kEmphasis, "=!7^2ﾝ*!2ﾝ").WaitForKey();
  page.Down(70).Write(kBody, "=!7^2*2ﾝ").WaitForKey();
  page.Down(70).Write(kBody, "=!49*2ﾝ").WaitForKey();
  page.Down(70).Write(kAnswer, "=!98ﾝ").WaitForKey();

  page.At(second_column).Gap(27).Write(kBody, "ﾀ!20ﾝ/2ﾀ").WaitForKey();
  page.Down(90).Write(kEmphasis, "=ﾀ!20ﾝ/!4ﾝﾀ").WaitForKey().Write(kBody, "=#ﾀ20/4ﾀﾝ").WaitForKey();
  page.Down(80).Write(kAnswer, "=!5ﾝ").WaitForKey();
}

}  // namespace

void RootProductsTask4Drill(Screen& screen) {
  TextCursor page = NewPage(screen);
  DrillLoop(page, MakeRootMultiple, ShowRootMultiple);
  page.Gap(88).Write(kEmphasis, "2乗してかける　なぜ？").WaitForKey();
  WorkExample2(page);
  page.WaitForKey().At(396, 570).Write(kDarkGreen, "教科書 問3　をしなさい。");
}

}  // namespace tutor::vorkel
