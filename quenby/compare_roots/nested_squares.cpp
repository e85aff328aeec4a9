#include "quenby/compare_roots/nested_squares.h"

#include "framework/figures/dimension_arc.h"
#include "framework/lesson/vocabulary.h"

namespace tutor::quenby {
namespace {

constexpr float kSmallSide = 176;
constexpr float kBigSide = 308;
constexpr Point kTopLeft{880, 100};
constexpr Point kSharedCorner = kTopLeft + Point{0, kBigSide};

// An arc that hangs `depth` below the bottom edge.
void MarkSide(Screen& screen, float length, float depth, Colour dots, const std::string& label) {
  DrawDimensionArc(screen, {.from = kSharedCorner,
                            .to = kSharedCorner + Point{length, 0},
                            .side = ArcSide::kRight,
                            .height = depth,
                            .dot_step = 2,
                            .dot_colour = dots,
                            .label = label,
                            .label_colour = kEmphasis});
}

}  // namespace

void DrawTwoNestedSquares(Screen& screen, const SquareLabels& small, const SquareLabels& big) {
  EraseNestedSquares(screen);
  TextCursor page(screen);
  page.At(kTopLeft).PlaceBox(kHintBox.Sized(kBigSide, kBigSide));
  page.Down(kBigSide - kSmallSide).PlaceBox(kAnswerBox.Sized(kSmallSide, kSmallSide), small.area);
  page.At(kTopLeft + Point{132, 66}).Write(kYellow, big.area).Pen(4).WaitForKey();

  MarkSide(screen, kSmallSide, 20, kNote, small.side);
  page.WaitForKey();
  MarkSide(screen, kBigSide, 80, kGreen, big.side);
}

void EraseNestedSquares(Screen& screen) {
  // The arcs' dots, and a border drawn with a wider pen, reach a little beyond the corner.
  Erase(screen, RectAt(kTopLeft - Point{2, 2}, {530, 882}));
}

}  // namespace tutor::quenby
