#include "framework/lesson/vocabulary.h"
#include "quenby/root_values/items.h"

namespace tutor::quenby {

void ShowRootValuesSummary(Screen& screen) {
  TextCursor page = NewPage(screen);
  page.At(44, 30).Write(kNote, "<まとめ>");
  page.At(88, 100).Write(kBody, "①　2乗、差が1,0.1,0.01,…でさがす。");
  page.Down(70).Gap(88).Write(kEmphasis, "1^2<2<2^2 ←→　1<!2ﾝ<2").WaitForKey();

  page.Down(70).Write(kBody, "② !2ﾝはわり切れず、限りなく続く小数となる。");
  page.Down(70).Gap(88).Write(kNote, "!2ﾝ=1.4142135623730950488…").WaitForKey();

  page.Down(80).Write(kBody, "③ ! ﾝのついた数は、限りなく続く小数となる。");
  page.Down(70).Gap(88).Write(kNote, "!3ﾝ=1.7320508…").Gap(88).Write(kNote, "!5ﾝ=2.2360679…");
  page.Down(70).Gap(88).Write(kNote, "!6ﾝ=2.4494897…").Gap(88).Write(kNote, "!7ﾝ=2.6457513…");
}

}  // namespace tutor::quenby
