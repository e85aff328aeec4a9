#include "framework/text/full_width.h"

#include "framework/text/characters.h"

namespace tutor {
namespace {

// "A" becomes the Greek capital alpha.
constexpr CharacterTable kLetters{
    U" XYABCDEFGHIJKLMNOPQRSTUVWZ",
    U"　ＸＹΑＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＺ",
};

// "x" becomes the Greek chi, and "z" has no entry.
constexpr CharacterTable kSymbols{
    U" 0123456789 */+-ﾀ=.?()!$@&'[]<>,%"
    U"xyabcdefghijklmnopqrstuvw~:",
    U"　０１２３４５６７８９　×÷＋－―＝．∽（）√≡±π∠≦≧＜＞，°"
    U"χｙａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗ△：",
};

static_assert(kLetters.from.size() == kLetters.to.size());
static_assert(kSymbols.from.size() == kSymbols.to.size());

}  // namespace

char32_t ToFullWidth(char32_t character) { return kSymbols.Convert(kLetters.Convert(character)); }

}  // namespace tutor
