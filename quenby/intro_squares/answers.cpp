#include "framework/figures/dimension_arc.h"
#include "framework/lesson/text_cursor.h"
#include "quenby/intro_squares/items.h"
#include "quenby/intro_squares/squares_figure.h"

namespace tutor::quenby {
namespace {

// Waits for a key, then draws the arc in the look that all four sides share.
void RevealSide(TextCursor& page, DimensionArc arc) {
  arc.height = 20;
  arc.dot_colour = kEmphasis;
  arc.label_colour = kAnswer;
  page.WaitForKey();
  DrawDimensionArc(page.screen(), arc);
}

}  // namespace

void ShowIntroSquareAreas(Screen& screen) {
  TextCursor page(screen);
  page.WaitForKey().At(kGrid1.At(1, 1)).Shift({0, 10}).Write(kAnswer, "4m^2");
  page.WaitForKey().At(kGrid2.At(1, 1)).Shift({20, 20}).Write(kAnswer, "2m^2");
  page.WaitForKey().At(kGrid3.At(1, 1)).Shift({0, 10}).Write(kAnswer, "9m^2");
  page.WaitForKey().At(kGrid4.At(1, 1)).Shift({0, 10}).Write(kAnswer, "5m^2");
}

void ShowIntroSquareSides(Screen& screen) {
  TextCursor page = TextCursor(screen).Pen(5);
  RevealSide(page, {.from = kGrid1.At(1, 1), .to = kGrid1.At(1, 3), .dot_step = 5, .label = "2m"});
  RevealSide(page, {.from = kGrid2.At(1, 2), .to = kGrid2.At(2, 3), .dot_step = 8, .label = "？"});
  RevealSide(page, {.from = kGrid3.At(0, 0),
                    .to = kGrid3.At(0, 3),
                    .dot_step = 5,
                    .label = "3m",
                    .label_nudge = {0, -50}});
  RevealSide(page, {.from = kGrid4.At(0, 1), .to = kGrid4.At(1, 3), .dot_step = 5, .label = "？"});
}

}  // namespace tutor::quenby
