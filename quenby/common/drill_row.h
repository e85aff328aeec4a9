#pragma once

#include <string_view>

#include "framework/lesson/text_cursor.h"

namespace tutor::quenby {

// The line of one drill on a page that runs several, each under the last problem of the one before.
struct DrillRow {
  std::string_view label;
  float y;
  float erased_from;  // Above `y` where a root sign or a fraction needs the room.

  // Erases the problem before, and leaves the cursor behind the label.
  TextCursor& Begin(TextCursor& page, Colour label_colour) const {
    return page.Erase({0, erased_from}, {600, 600}).At(80, y).Write(label_colour, label);
  }
};

}  // namespace tutor::quenby
