#include "framework/lesson/text_cursor.h"

#include "framework/prompts/key_wait.h"

namespace tutor {

TextCursor& TextCursor::At(Point place) {
  at_ = place;
  margin_ = place.x;
  return *this;
}

TextCursor& TextCursor::Down(float step) { return At(margin_, at_.y + step); }

TextCursor& TextCursor::Tab(float x) {
  at_.x = x;
  return *this;
}

TextCursor& TextCursor::Shift(Point by) {
  at_ = at_ + by;
  return *this;
}

TextCursor& TextCursor::TallBrackets() {
  screen_->formula.kakko = true;
  return *this;
}

TextCursor& TextCursor::WaitForKey() {
  tutor::WaitForKey(*screen_);
  return *this;
}

TextCursor& TextCursor::Pen(int width) {
  screen_->platform.SetPenWidth(width);
  return *this;
}

TextCursor& TextCursor::Erase(Point corner, Size size) {
  tutor::Erase(*screen_, RectAt(corner, size));
  return *this;
}

TextCursor& TextCursor::EraseFrom(float y, const Rect& extent) {
  return Erase({0, y}, {extent.to.x - extent.from.x, extent.to.y - extent.from.y});
}

TextCursor NewPage(Screen& screen, const Rect& cleared) {
  Erase(screen, cleared);
  return TextCursor(screen);
}

}  // namespace tutor
