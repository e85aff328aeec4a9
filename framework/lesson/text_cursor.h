#pragma once

#include "framework/arithmetic/markup.h"
#include "framework/prompts/regions.h"
#include "framework/text/formula.h"
#include "framework/text/formula_box.h"

namespace tutor {

// The place where a lesson writes next. Calls chain, so one statement reads as one line of the
// screen. To come back to a place, keep a copy of the cursor.
class TextCursor {
 public:
  explicit TextCursor(Screen& screen) : screen_(&screen) {}

  // Goes to a place and makes its x the margin.
  TextCursor& At(Point place);
  TextCursor& At(float x, float y) { return At({x, y}); }
  // Starts a new line at the margin.
  TextCursor& Down(float step);
  // Goes to an x on this line. The margin stays.
  TextCursor& Tab(float x);
  // Leaves room after the last thing written.
  TextCursor& Gap(float width) { return Shift({width, 0}); }
  // Moves on from the last thing written, also up or down. The margin stays.
  TextCursor& Shift(Point by);

  // Writes formula mark-up, joined from texts and numbers.
  template <typename... Pieces>
  TextCursor& Write(Colour colour, const Pieces&... pieces) {
    at_ = DrawFormula(*screen_, at_, colour, Markup(pieces...));
    return *this;
  }

  // Writes on this line with a box around it, and goes on at the box's right edge.
  template <typename... Pieces>
  TextCursor& WriteBoxed(const BoxStyle& box, const Pieces&... pieces) {
    at_ = DrawFormulaInBoxAtLine(*screen_, at_, box, Markup(pieces...));
    return *this;
  }

  // Writes in the middle of a box whose top-left corner is here, and goes on at its right edge.
  template <typename... Pieces>
  TextCursor& PlaceBox(const BoxStyle& box, const Pieces&... pieces) {
    at_ = DrawFormulaInBox(*screen_, at_, box, Markup(pieces...));
    return *this;
  }

  // Makes the next pair of brackets tall enough for a fraction.
  TextCursor& TallBrackets();
  TextCursor& WaitForKey();
  // Sets the width of borders and lines for this screen and the ones after it.
  TextCursor& Pen(int width);
  // Neither moves the cursor. EraseFrom erases from `y` down, as wide and high as `extent` is.
  TextCursor& Erase(Point corner, Size size);
  TextCursor& EraseFrom(float y, const Rect& extent = kNarrowShortPage);

  Point position() const { return at_; }
  float x() const { return at_.x; }
  float y() const { return at_.y; }
  Screen& screen() const { return *screen_; }

 private:
  Screen* screen_;
  Point at_;
  float margin_ = 0;
};

// Clears the page for an item.
TextCursor NewPage(Screen& screen, const Rect& cleared = kWholePage);

}  // namespace tutor
