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
    TextCursor(place_).WaitForKey();
    Fill(answer...);
  }

  // The same at once.
  template <typename... Pieces>
  void Fill(const Pieces&... answer) const {
    draw_(place_.screen(), place_.position(), box_, Markup(answer...));
  }

 private:
  using Draw = Point (*)(Screen&, Point, const BoxStyle&, std::string_view);

  Blank(const TextCursor& place, const BoxStyle& box, Draw draw)
      : place_(place), box_(box), draw_(draw) {}

  TextCursor place_;
  BoxStyle box_;
  Draw draw_;
};

}  // namespace tutor
