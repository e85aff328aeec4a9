#include <algorithm>
#include <utility>

#include "framework/arithmetic/square_root.h"
#include "framework/lesson/vocabulary.h"
#include "quenby/compare_roots/items.h"
#include "quenby/compare_roots/nested_squares.h"

namespace tutor::quenby {
namespace {

// Two numbers that differ by 1, in the order in which the problem shows their roots.
struct RootPair {
  int first = 0;
  int second = 0;

  int smaller() const { return std::min(first, second); }
  int larger() const { return std::max(first, second); }
};

// A whole number, and a radicand that differs by 1 from its square.
struct WholeAndRoot {
  int whole = 0;
  int radicand = 0;
};

int NeighbourOf(int number, Dice& dice) {
  return dice.Between(1, 2) == 1 ? number + 1 : number - 1;
}

RootPair MakeRootPair(Dice& dice) {
  for (;;) {
    const int first = dice.Between(2, 21);
    if (IsPerfectSquare(first)) {
      continue;
    }
    const int second = NeighbourOf(first, dice);
    if (!IsPerfectSquare(second)) {
      return {first, second};
    }
  }
}

WholeAndRoot MakeWholeAndRoot(Dice& dice) {
  const int whole = dice.Between(2, 10);
  return {whole, NeighbourOf(whole * whole, dice)};
}

SquareLabels SquareOfArea(int area) { return {.side = Root(area), .area = Markup(area)}; }

// From just above the cursor's row downward.
void EraseRows(TextCursor& page, float width) { page.Erase({0, page.y() - 20}, {width, 600}); }

// Goes on from the cursor with the order of the areas, and under it that of the sides.
void ConcludeFromAreas(TextCursor& page, const SquareLabels& small, const SquareLabels& big) {
  page.Write(kNote, small.area, "<", big.area, " だから").WaitForKey();
  page.Down(60).Gap(60).Write(kAnswer, small.side, "<", big.side);
}

void ShowRootPair(TextCursor& page, const RootPair& pair) {
  const SquareLabels small = SquareOfArea(pair.smaller());
  const SquareLabels big = SquareOfArea(pair.larger());

  EraseRows(page, 600);
  page.Gap(60).Write(kEmphasis, Root(pair.first), ",", Root(pair.second)).WaitForKey();
  DrawTwoNestedSquares(page.screen(), small, big);
  page.WaitForKey().Down(60).Gap(60);
  ConcludeFromAreas(page, small, big);
}

// The figure of the problem before stays until this one's replaces it.
void ShowWholeAndRoot(TextCursor& page, const WholeAndRoot& problem) {
  const auto [whole, radicand] = problem;
  const int square = whole * whole;
  SquareLabels small{.side = Markup(whole), .area = Markup(square)};
  SquareLabels big = SquareOfArea(radicand);
  if (radicand < square) {
    std::swap(small, big);
  }

  EraseRows(page, 760);
  page.Write(kBody, "① ").Gap(60).Write(kEmphasis, whole, ",", Root(radicand)).WaitForKey();
  page.Down(60).Gap(60).Write(kNote, whole, "=", Root(square), " ,").WaitForKey();
  DrawTwoNestedSquares(page.screen(), small, big);
  page.WaitForKey();
  ConcludeFromAreas(page, small, big);
}

void ShowNegativeRootPair(TextCursor& page, const RootPair& pair) {
  EraseRows(page, 760);
  page.Write(kBody, "② ").Gap(60);
  page.Write(kEmphasis, "-", Root(pair.first), ",-", Root(pair.second)).WaitForKey();
  page.Down(60).Gap(60).Write(kBody, Root(pair.smaller()), "<", Root(pair.larger())).WaitForKey();
  page.Down(60).Write(kNote, "負の数は反対になるから").WaitForKey();
  page.Down(60).Gap(60).Write(kAnswer, "-", Root(pair.larger()), "<-", Root(pair.smaller()));
}

void RootPairDrill(TextCursor& page) {
  DrillLoop(page, MakeRootPair, ShowRootPair, EraseNestedSquares);
}

void WholeNumberRootDrill(TextCursor& page) {
  DrillLoop(page, MakeWholeAndRoot, ShowWholeAndRoot);
  EraseNestedSquares(page.screen());
}

void NegativeRootPairDrill(TextCursor& page) {
  DrillLoop(page, MakeRootPair, ShowNegativeRootPair);
}

// Returns the cursor at the row of the first problem.
TextCursor NewComparisonPage(Screen& screen, std::string_view heading) {
  TextCursor page = NewPage(screen);
  page.Pen(5).At(40, 30).Write(kBody, heading, " 次の数の大小を不等号を使って表しなさい。");
  return page.At(80, 110);
}

}  // namespace

void ShowCompareRootsQuestion(Screen& screen) {
  TextCursor page = NewComparisonPage(screen, "課題");
  RootPairDrill(page);
  DrawTwoNestedSquares(screen, {.side = "!aﾝ", .area = "a"}, {.side = "!bﾝ", .area = "b"});
  page.Down(80).Write(kEmphasis, "a<b ならば ").Write(kAnswer, "!aﾝ<!bﾝ ");
}

void ShowCompareRootsExample5(Screen& screen) {
  TextCursor page = NewComparisonPage(screen, "例5");
  WholeNumberRootDrill(page);
  NegativeRootPairDrill(page.Down(80));
}

}  // namespace tutor::quenby
