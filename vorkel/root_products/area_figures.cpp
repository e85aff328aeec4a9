// Why the rules hold: the side of one square is written in two ways.

#include "framework/figures/dimension_arc.h"
#include "framework/lesson/vocabulary.h"
#include "vorkel/root_products/items.h"

namespace tutor::vorkel {
namespace {

// A square on the right of the page, with its area inside and its side's length on an arc.
class AreaSquare {
 public:
  AreaSquare(Screen& screen, float top) : screen_(screen), corner_{836, top} {}

  void Draw(std::string_view area) const {
    DrawFormulaInBox(screen_, corner_, {.size = {kSide, kSide}, .fill = kYellow}, area);
  }
  void LabelTop(Colour colour, std::string_view length) const {
    LabelSide(corner_, ArcSide::kLeft, colour, length);
  }
  void LabelBottom(Colour colour, std::string_view length) const {
    LabelSide(corner_ + Point{0, kSide}, ArcSide::kRight, colour, length);
  }

 private:
  static constexpr float kSide = 352;

  void LabelSide(Point left_end, ArcSide side, Colour colour, std::string_view length) const {
    DrawDimensionArc(screen_, {.from = left_end,
                               .to = left_end + Point{kSide, 0},
                               .side = side,
                               .height = 32,
                               .dot_colour = kGreen,
                               .label = std::string(length),
                               .label_colour = colour});
  }

  Screen& screen_;
  Point corner_;
};

}  // namespace

void RootProductFigure(Screen& screen) {
  TextCursor page = NewPage(screen).Pen(5);
  const AreaSquare square(screen, 200);
  page.At(30, 30).Write(kBody, "① 1辺の長さが ").Write(kEmphasis, "!2ﾝ*!3ﾝ").Write(kBody, "(cm)");
  page.Write(kBody, "の正方形の面積を求めなさい。");
  square.Draw("？");
  square.LabelBottom(kBody, "!2ﾝ*!3ﾝcm");
  page.WaitForKey();
  page.Down(80).Write(kEmphasis, "面積=").WaitForKey().Write(kBody, "(!2ﾝ*!3ﾝ)\\2").WaitForKey();
  page.At(102, 170).Write(kBody, "=(!2ﾝ*!3ﾝ)*(!2ﾝ*!3ﾝ)").WaitForKey();
  page.Down(60).Write(kBody, "=!2ﾝ*!3ﾝ*!2ﾝ*!3ﾝ").WaitForKey();
  page.Down(60).Write(kBody, "=(!2ﾝ)\\2*(!3ﾝ)\\2").WaitForKey();
  page.Down(60).Write(kEmphasis, "=2*3=6　").WaitForKey();

  // The working shrinks to its result, to make room for the way back from the area to the side.
  page.Erase({0, 100}, {792, 1800});
  page.At(102, 110).Write(kEmphasis, "面積=2*3=6(cm^2)");
  square.Draw("2*3=6");
  page.At(1012, 420).Write(kBody, "(cm^2)").WaitForKey();
  page.At(102, 190).Write(kBody, "② 面積が").Write(kEmphasis, "2*3").Write(kBody, "(cm^2)の正方形");
  page.Down(60).Tab(190).Write(kBody, "の1辺の長さを求めなさい。").WaitForKey();
  page.Down(80).Write(kEmphasis, "1辺の長さ=!2*3ﾝ=!6ﾝ(cm) ");
  square.LabelTop(kEmphasis, "!2*3ﾝ=!6ﾝ(cm)");
  page.WaitForKey();
  page.Down(60).Write(kBody, "①,②から").WaitForKey();
  page.Down(70).Tab(190).Write(kEmphasis, "!2ﾝ*!3ﾝ=!2*3ﾝ=!6ﾝ");
}

void RootQuotientFigure(Screen& screen) {
  constexpr std::string_view kGivenSide = "ﾀ!2ﾝ/!3ﾝﾀcm";
  TextCursor page = NewPage(screen).Pen(5);
  const AreaSquare square(screen, 150);
  page.At(44, 50).Write(kBody, "① 正方形の1辺の長さを");
  page.Write(kEmphasis, "ﾀ!2ﾝ/!3ﾝﾀ").Write(kBody, "(cm)");
  page.Down(60).Tab(132).Write(kBody, "とすると、");
  square.Draw("？");
  square.LabelBottom(kEmphasis, kGivenSide);
  page.WaitForKey();
  page.Down(90).Write(kEmphasis, "面積=").WaitForKey();
  page.TallBrackets().Write(kBody, "(ﾀ!2ﾝ/!3ﾝﾀ)\\2").WaitForKey();
  page.Write(kBody, "=ﾀ!2ﾝ/!3ﾝﾀ*ﾀ!2ﾝ/!3ﾝﾀ").WaitForKey();
  page.Down(130).Tab(132).Write(kBody, "=ﾀ(!2ﾝ)\\2/(!3ﾝ)\\2ﾀ").WaitForKey();
  page.Write(kEmphasis, "=ﾀ2/3ﾀ(cm^2)").WaitForKey();

  square.Draw("ﾀ2/3ﾀcm^2");
  square.LabelBottom(kEmphasis, kGivenSide);
  page.WaitForKey();
  square.LabelTop(kEmphasis, "#ﾀ2/3ﾀﾝcm");
  page.WaitForKey();
  page.Down(90).Write(kBody, "だから").WaitForKey();
  page.Down(70).Tab(220).Write(kEmphasis, "ﾀ!2ﾝ/!3ﾝﾀ=#ﾀ2/3ﾀﾝ");
}

}  // namespace tutor::vorkel
