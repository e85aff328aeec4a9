#include <string>
#include <string_view>

#include "framework/lesson/vocabulary.h"
#include "quenby/common/square_picks.h"
#include "quenby/root_squares/items.h"
#include "quenby/root_squares/value_drill.h"

namespace tutor::quenby {
namespace {

constexpr DrillRow kFirstRow{.label = "①", .y = 120, .erased_from = 80};
constexpr DrillRow kSecondRow{.label = "②", .y = 200, .erased_from = 180};
constexpr DrillRow kThirdRow{.label = "③", .y = 310, .erased_from = 270};

TextCursor NewPracticePage(Screen& screen, std::string_view title) {
  TextCursor page = NewPage(screen).Pen(5);
  return page.At(40, 30).Write(kNote, title).Write(kEmphasis, "次の数を根号を使わずに表しなさい。");
}

// Asks for the positive or the negative root of a square.
void SignedRootDrill(TextCursor& page, const DrillRow& row, RootAndSquare (*pick)(Dice&)) {
  ValueDrill(page, row, [pick](Dice& dice) -> ValueProblem {
    const auto [root, square] = pick(dice);
    const std::string sign = dice.Between(1, 2) == 1 ? "" : "-";
    return {.expression = sign + (HoldsFraction(square) ? TallRoot(square) : Root(square)),
            .value = sign + root};
  });
}

void IntegerRootOfSquareDrill(TextCursor& page) {
  SignedRootDrill(page, kFirstRow, PickIntegerSquare);
}

void DecimalRootOfSquareDrill(TextCursor& page) {
  SignedRootDrill(page, kSecondRow, PickDecimalSquare);
}

void FractionRootOfSquareDrill(TextCursor& page) {
  SignedRootDrill(page, kThirdRow, PickFractionSquare);
}

void RootOfSquareDrill(TextCursor& page) {
  ValueDrill(page, kFirstRow, [](Dice& dice) -> ValueProblem {
    const auto [root, square] = PickIntegerSquare(dice);
    return {.expression = Root(Squared(root)), .middle_step = Root(square), .value = root};
  });
}

void RootOfNegativeSquareDrill(TextCursor& page) {
  ValueDrill(page, kSecondRow, [](Dice& dice) -> ValueProblem {
    const int a = dice.Between(1, 9);
    return {
        .expression = Root(Squared(Bracketed(-a))), .middle_step = Root(a * a), .value = Markup(a)};
  });
}

}  // namespace

void RootSquaresPractice1(Screen& screen) {
  TextCursor page = NewPracticePage(screen, "練習1 ");
  IntegerRootOfSquareDrill(page);
  DecimalRootOfSquareDrill(page);
  FractionRootOfSquareDrill(page);
}

void RootSquaresPractice2(Screen& screen) {
  TextCursor page = NewPracticePage(screen, "練習2 ");
  RootOfSquareDrill(page);
  RootOfNegativeSquareDrill(page);
  StateRuleForPositiveA(page, "!a^2ﾝ=a");
}

}  // namespace tutor::quenby
