#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "framework/text/screen.h"

namespace tutor {

// What the pupil typed in the answer field.
struct Entry {
  std::string text;
  std::optional<float> value;  // None for an entry such as 1/0.

  // The place, from 0, of the item chosen among `count` items numbered from 1. A value that is not
  // whole is cut toward zero, once it is known to be in range.
  std::optional<std::size_t> Choice(std::size_t count) const;
};

// Shows the main menu's prompt beside the answer field, and leaves it standing for ClearMenuPrompt.
Entry AskMenuNumber(Screen& screen);

// Shows a line of plain text in the bottom band while the pupil types.
Entry PromptAndReadNumber(Screen& screen, std::string_view line);

// Offers to leave a drill by typing 1.
Entry AskNextStep(Screen& screen);

}  // namespace tutor
