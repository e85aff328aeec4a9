#include "framework/lesson/vocabulary.h"
#include "quenby/rational_irrational/items.h"

namespace tutor::quenby {
namespace {

void Define(TextCursor& page, std::string_view term, std::string_view meaning) {
  page.Write(kEmphasis, term).Write(kBody, "…", meaning).WaitForKey();
}

// Sets dots over the digits that will be written next. The caller's cursor does not move.
void WriteDotsAbove(TextCursor line, std::string_view dots) {
  line.Shift({-4, -25}).Write(kEmphasis, dots);
}

// 0.3535… and 0.123123… with a dot over the first and the last digit that recur.
void ExplainDotNotation(TextCursor& page) {
  page.Write(kBody, "循環小数は、0.");
  WriteDotsAbove(page, "・");
  WriteDotsAbove(page, " ・  ・");
  page.Write(kBody, "35,0.12");
  WriteDotsAbove(page, "・");
  page.Write(kBody, "3 のように数字の上に").Write(kEmphasis, "・").Write(kBody, "を付けて表す");
}

// Begins at the cursor and goes on in a column to the right, from `column_top` down.
void ConvertToFraction(TextCursor& page, float column_top) {
  constexpr float kWidthOf100 = 81;  // Sets "x=" over that of "100x=".
  page.Gap(kWidthOf100).Write(kBody, "x=0.35353535…　①とすると");
  const float column = page.x() + 40;
  page.Down(50).Write(kBody, "100x=").WaitForKey().Write(kBody, "35.35353535…　②").WaitForKey();

  page.At(column, column_top).Write(kBody, "②－①　を計算して");
  page.Down(50).Write(kBody, "99x=").Write(kBody, "35").WaitForKey();
  page.Down(70).Write(kEmphasis, "x=ﾀ35/99ﾀ");
}

}  // namespace

void ShowRecurringDecimals(Screen& screen) {
  TextCursor page = NewPage(screen, kNarrowPage);
  page.At(40, 30).Write(kNote, "<有限小数、無限小数、循環小数>").WaitForKey();
  Define(page.Down(60), "有限小数", "0.35のようにわり切れる小数");
  Define(page.Down(60), "無限小数", "!5ﾝ=2.2360679…のように限りなく続く小数");
  Define(page.Down(70), "循環小数", "0.35353535…のように決まった数字がくり返される小数");
  ExplainDotNotation(page.Down(60).Gap(32));
  page.WaitForKey();

  page.Down(70).Write(kNote, "<小数と有理数・無理数>").WaitForKey();
  const float column_top = page.y() + 50;
  Define(page.Down(60), "有理数", "有限小数と循環小数");
  Define(page.Down(60), "無理数", "循環しない無限小数");
  ConvertToFraction(page.Down(60), column_top);
}

}  // namespace tutor::quenby
