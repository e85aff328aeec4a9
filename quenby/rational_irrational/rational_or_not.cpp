#include "framework/lesson/vocabulary.h"
#include "quenby/rational_irrational/items.h"

namespace tutor::quenby {
namespace {

// Lets a line grow by one piece for each key.
void RevealPieces(TextCursor& line, std::initializer_list<std::string_view> pieces) {
  for (const std::string_view piece : pieces) {
    line.WaitForKey().Write(kBody, piece);
  }
}

}  // namespace

void ShowRationalIrrationalDefinitions(Screen& screen) {
  TextCursor page = NewPage(screen, kNarrowPage);
  page.At(44, 30).Write(kNote, "<有理数と無理数>");
  page.At(88, 100).Write(kBody, "　m,nを整数（n≠0)とするとき、");
  page.Down(80).Write(kBody, "① ").Write(kEmphasis, "有理数");
  page.Write(kBody, "…分数 ﾀm/nﾀ の形に表すことができる数");
  TextCursor rationals = page.Down(120).Write(kBody, " 例 ");
  page.Down(80).Write(kBody, "② ").Write(kEmphasis, "無理数");
  page.Write(kBody, "…分数の形に表すことができない数");
  TextCursor irrationals = page.Down(90).Write(kBody, " 例 ");

  RevealPieces(rationals, {"ﾀ3/5ﾀ,", "-ﾀ3/5ﾀ", "=ﾀ-3/5ﾀ,", "4", "=ﾀ4/1ﾀ,", "0.3", "=ﾀ3/10ﾀ,", "!4ﾝ",
                           "=2=ﾀ2/1ﾀ"});
  RevealPieces(irrationals, {"!2ﾝ ,", "-!50ﾝ ,", "π"});
}

void ShowRationalityTask(Screen& screen) {
  TextCursor page = NewPage(screen, kNarrowShortPage);
  page.At(44, 30).Write(kBody, "課1　次の数は有理数ですか。");
  page.Down(80).Write(kBody, "①-2, ②!16ﾝ, ③#ﾀ1/2ﾀﾝ, ④!3^2ﾝ, ⑤!(2*5)^2ﾝ").WaitForKey();
  page.Down(70).Write(kEmphasis, "<解答>").WaitForKey();

  page.Down(100).Write(kEmphasis, "①有理数").WaitForKey().Write(kBody, "-2=ﾀ-2/1ﾀ").WaitForKey();
  const Point right_column = page.position() + Point{176, 0};
  page.Down(100).Write(kEmphasis, "②有理数").WaitForKey().Write(kBody, "!16ﾝ=4=ﾀ4/1ﾀ").WaitForKey();
  page.Down(100).Write(kBody, "③有理数ではなく、無理数").WaitForKey();

  page.At(right_column);
  page.Write(kEmphasis, "④有理数").WaitForKey().Write(kBody, "!3^2ﾝ=3=ﾀ3/1ﾀ").WaitForKey();
  page.Down(100).Write(kEmphasis, "⑤有理数").WaitForKey().Write(kBody, "!(2*5)^2ﾝ=2*5");
  page.Down(100).Gap(132).Write(kBody, "=10=ﾀ10/1ﾀ").WaitForKey();
  page.At(44, 570).Write(kNote, "教科書 問1　をしなさい。");
}

void ShowRationalQuestion1Answers(Screen& screen) {
  TextCursor page = AnswerPage(screen, {.text = "問1 解答", .x = 132}, kNarrowShortPage);
  page.Down(100).Write(kBody, "!16ﾝ=4");
  page.Down(110).Write(kBody, "#ﾀ4/9ﾀﾝ=ﾀ2/3ﾀ だから");
  page.Down(100).Write(kAnswer, "有理数…0.1, -5, !16ﾝ, #ﾀ4/9ﾀﾝ");
  page.Down(100).Write(kAnswer, "無理数…-!7ﾝ, -!2ﾝ");
}

}  // namespace tutor::quenby
