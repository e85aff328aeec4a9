#include "framework/lesson/vocabulary.h"
#include "quenby/compare_roots/items.h"

namespace tutor::quenby {
namespace {

// The two numbers to compare, and indented under them the reasoning and the result.
void WriteComparison(TextCursor& page, std::string_view numbers,
                     std::initializer_list<std::string_view> reasons, std::string_view result) {
  page.Write(kBody, numbers);
  for (const std::string_view reason : reasons) {
    page.Down(60).Gap(27).Write(kEmphasis, reason);
  }
  page.Down(60).Gap(27).Write(kAnswer, result);
}

}  // namespace

void ShowCompareRootsSummary(Screen& screen) {
  TextCursor page = NewPage(screen, kNarrowPage);
  page.At(44, 30).Write(kAnswer, "　! ﾝ　のまとめ");
  page.At(88, 100).Write(kBody, "① !aﾝ…a>0").Write(kEmphasis, "(aは正の数)");
  page.Gap(20).Write(kBody, "!0ﾝ=0");
  page.Down(70).Write(kBody, "② !2ﾝは正の数、-!2ﾝ は負の数で、絶対値が等しい");
  page.Down(80).Write(kEmphasis, "③ !a^2ﾝ=a ");
  page.Down(80).Write(kEmphasis, "④ (!aﾝ)^2=a ,(-!aﾝ)^2=a");
  page.Down(80).Write(kBody, "⑤ a<b ならば ").Write(kEmphasis, "!aﾝ<!bﾝ ,-!aﾝ>-!bﾝ").WaitForKey();
  page.At(44, 570).Write(kNote, "教科書 問6　をしなさい。");
}

void ShowCompareRootsQuestion6Answers(Screen& screen) {
  constexpr std::string_view kNegativesReverse = "負の数は、大小が反対になるから";

  TextCursor page =
      AnswerPage(screen, {.text = "問6 解答", .x = 67, .colour = kEmphasis}, kNarrowShortPage);
  page.WaitForKey().At(40, 90);
  WriteComparison(page, "(1) 3 , !10ﾝ", {"3=!9ﾝ で、", "9<10 だから　!9ﾝ<!10ﾝ"}, "3 < !10ﾝ");
  page.WaitForKey().Down(60);
  WriteComparison(page, "(2) !0.5ﾝ , 0.5", {"0.5=!0.25ﾝ で、", "0.5>0.25 だから", "!0.5ﾝ>!0.25ﾝ"},
                  "!0.5ﾝ > 0.5");
  page.WaitForKey().At(600, 30);
  WriteComparison(page, "(3) -!3ﾝ , -!2ﾝ", {"3 > 2 で、", kNegativesReverse}, "-!3ﾝ < -!2ﾝ");
  page.WaitForKey().Down(60);
  WriteComparison(page, "(4) -!7ﾝ , -7",
                  {"7=!49ﾝ で、", "7 < 49 だから　!7ﾝ<!49ﾝ=7", kNegativesReverse}, "-!7ﾝ > -7");
}

}  // namespace tutor::quenby
