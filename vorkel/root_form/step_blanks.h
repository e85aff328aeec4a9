#pragma once

#include <string_view>

#include "framework/lesson/blank.h"

// The numbered boxes in a line of working. Each leaves `page` on its line, at the box's right edge.

namespace tutor::vorkel {

// A box stands this far below its line, so that the overline of a tall root clears it.
constexpr float kStepBlankDrop = 6;

// A box `gap` further along the line.
Blank StepBlank(TextCursor& page, float gap, std::string_view mark);

// Writes `signs`, which as a rule end in an empty tall root, and sets a box `indent` from their
// start.
Blank StepBlankAfter(TextCursor& page, std::string_view signs, float indent, std::string_view mark);

}  // namespace tutor::vorkel
