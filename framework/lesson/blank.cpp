#include "framework/lesson/blank.h"

namespace tutor {

Blank Blank::OnLine(TextCursor& page, const BoxStyle& box, std::string_view mark) {
  const Blank blank(page, box, DrawFormulaInBoxAtLine);
  page.WriteBoxed(box, mark);
  return blank;
}

Blank Blank::AtCorner(TextCursor& page, const BoxStyle& box, std::string_view mark) {
  const Blank blank(page, box, [](Screen& screen, Point corner, const BoxStyle& style, auto text) {
    return DrawFormulaInBox(screen, corner, style, text);
  });
  page.PlaceBox(box, mark);
  return blank;
}

}  // namespace tutor
