#include <string_view>

#include "framework/arithmetic/square_root.h"
#include "framework/lesson/vocabulary.h"
#include "quenby/root_squares/items.h"
#include "quenby/root_squares/value_drill.h"

namespace tutor::quenby {
namespace {

int PickNonSquareRadicand(Dice& dice) {
  for (;;) {
    if (const int radicand = dice.Between(2, 96); !IsPerfectSquare(radicand)) {
      return radicand;
    }
  }
}

void RootReviewDrill(TextCursor& page) {
  DrillLoop(page, PickNonSquareRadicand, [](TextCursor& line, int radicand) {
    line.Erase({0, 0}, {700, 600});
    line.At(40, 30).Write(kNote, "復習 ").Write(kEmphasis, "@", Root(radicand)).Write(kBody, "は");
    const Blank blank = Blank::AtCorner(line.Gap(10), kMaroonBox.Sized(120, 50), "①");
    line.Gap(10).Write(kBody, "の平方根である。");
    blank.Reveal(radicand);
  });
}

void SquareOfSignedRootDrill(TextCursor& page, const DrillRow& row, std::string_view sign) {
  ValueDrill(page, row, [sign](Dice& dice) -> ValueProblem {
    const int radicand = PickNonSquareRadicand(dice);
    return {.expression = BracketSquared(sign, Root(radicand)), .value = Markup(radicand)};
  });
}

void SquareOfRootDrill(TextCursor& page) {
  SquareOfSignedRootDrill(page, {.label = "①", .y = 220, .erased_from = 180}, "");
}

void SquareOfNegativeRootDrill(TextCursor& page) {
  SquareOfSignedRootDrill(page, {.label = "②", .y = 300, .erased_from = 280}, "-");
}

}  // namespace

void RootSquaresPractice3(Screen& screen) {
  TextCursor page = NewPage(screen).Pen(5);
  RootReviewDrill(page);
  page.At(40, 130).Write(kNote, "練習3 ").Write(kEmphasis, "次の数を求めなさい。");
  SquareOfRootDrill(page);
  SquareOfNegativeRootDrill(page);
  StateRuleForPositiveA(page, "(@!aﾝ)\\2=a");
}

}  // namespace tutor::quenby
