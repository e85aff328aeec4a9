#pragma once

#include <string_view>

#include "framework/lesson/text_cursor.h"

namespace tutor {

// A box that first shows a mark such as "①" or "？", or nothing, and is filled in later.
class Blank {
 public:
  // Draw the box as TextCursor::WriteBoxed and TextCursor::PlaceBox do, and move `page` behind it.
  static Blank OnLine(TextCursor& page, const BoxStyle& box, std::string_view mark = {});
  static Blank AtCorner(TextCursor& page, const BoxStyle& box, std::string_view mark = {});

  // Waits for a key, then draws the box again with the answer in it.
  template <typename... Pieces>
  void Reveal(const Pieces&... answer) const {
    Draw(TextCursor(place_).WaitForKey(), Markup(answer...));
  }

 private:
  enum class Anchor { kLine, kCorner };

  Blank(TextCursor& page, const BoxStyle& box, Anchor anchor, std::string_view mark);
  void Draw(TextCursor& at, std::string_view markup) const;

  TextCursor place_;
  BoxStyle box_;
  Anchor anchor_;
};

}  // namespace tutor
