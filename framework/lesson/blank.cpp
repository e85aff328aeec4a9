#include "framework/lesson/blank.h"

namespace tutor {

Blank Blank::OnLine(TextCursor& page, const BoxStyle& box, std::string_view mark) {
  return {page, box, Anchor::kLine, mark};
}

Blank Blank::AtCorner(TextCursor& page, const BoxStyle& box, std::string_view mark) {
  return {page, box, Anchor::kCorner, mark};
}

Blank::Blank(TextCursor& page, const BoxStyle& box, Anchor anchor, std::string_view mark)
    : place_(page), box_(box), anchor_(anchor) {
  Draw(page, mark);
}

void Blank::Draw(TextCursor& at, std::string_view markup) const {
  if (anchor_ == Anchor::kLine) {
    at.WriteBoxed(box_, markup);
  } else {
    at.PlaceBox(box_, markup);
  }
}

}  // namespace tutor
