#include <string_view>

#include "framework/lesson/vocabulary.h"
#include "quenby/meaning_of_roots/items.h"

namespace tutor::quenby {
namespace {

// A root and its negative on one line, each with room for its value behind the "=".
class RootPair {
 public:
  RootPair(TextCursor& page, std::string_view label, std::string_view root)
      : positive_(page.Write(kEmphasis, label).Write(kBody, root, "=")),
        negative_(page.Gap(108).Write(kBody, ",-", root, "=")) {}

  // Fills in each value after a key. Returns the x where the line now ends.
  float Reveal(std::string_view value) {
    positive_.WaitForKey().Write(kAnswer, value);
    return negative_.WaitForKey().Write(kAnswer, "-", value).x();
  }

 private:
  TextCursor positive_;
  TextCursor negative_;
};

void ShowRootPairs(TextCursor& page) {
  RootPair(page.At(40, 90), "(1)", "!16ﾝ").Reveal("4");
  page.WaitForKey();
  RootPair decimals(page.Down(60), "(2)", "!0.01ﾝ");
  RootPair fractions(page.Down(80), "(3)", "#ﾀ4/25ﾀﾝ");
  const float decimals_end = decimals.Reveal("0.1");
  fractions.Reveal("ﾀ2/5ﾀ");
  page.WaitForKey();
  DrawTwoFormulasInBox(page.screen(), {decimals_end + 60, 120}, kRuleBox.Sized(420, 100),
                       "今までの数は、", "! ﾝを使わないで表す。");
  page.WaitForKey();
}

void ShowQuestion4Answers(TextCursor& page) {
  page.At(40, 380).Write(kEmphasis, "(1)").Write(kBody, "!49ﾝ=").WaitForKey();
  page.Write(kAnswer, "7").WaitForKey();
  page.Gap(50).Write(kEmphasis, "(2)").Write(kBody, "-!64ﾝ=").WaitForKey();
  page.Write(kAnswer, "-8").WaitForKey();
  page.Down(100).Write(kEmphasis, "(3)").Write(kBody, "!0.25ﾝ=").WaitForKey();
  page.Write(kAnswer, "0.5").WaitForKey();
  page.Gap(50).Write(kEmphasis, "(4)").Write(kBody, "-#ﾀ9/16ﾀﾝ=").WaitForKey();
  page.Write(kAnswer, "-ﾀ3/4ﾀ");
}

}  // namespace

void ShowRootsExample3(Screen& screen) {
  TextCursor page = NewPage(screen).Pen(5);
  page.At(40, 30).Write(kNote, "例3 ");
  page.Write(kEmphasis, "16の平方根").Write(kBody, "は").WaitForKey();
  page.Gap(30).Write(kAnswer, "4 と -4").WaitForKey();
  page.Gap(50).Write(kEmphasis, "! ﾝを使って表すと").WaitForKey();
  page.Write(kAnswer, "!16ﾝ と -!16ﾝ").WaitForKey();
  ShowRootPairs(page);
  page.At(40, 320).Write(kBody, "教科書 問4をしなさい。").WaitForKey();
  ShowQuestion4Answers(page);
}

}  // namespace tutor::quenby
