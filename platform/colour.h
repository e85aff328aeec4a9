#pragma once

namespace tutor {

// The 16-colour palette. Colours with a standing role in the lessons are named by it.
enum class Colour {
  kBody = 0,  // Black.
  kGrey = 1,
  kNavy = 2,
  kEmphasis = 3,  // Blue.
  kMaroon = 4,
  kAnswer = 5,  // Red.
  kPurple = 6,
  kNote = 7,  // Magenta: headings and notes.
  kDarkGreen = 8,
  kGreen = 9,
  kTeal = 10,
  kPaleBlue = 11,
  kMidnight = 12,
  kYellow = 13,
  kSilver = 14,
  kPaper = 15,  // White: painting in it erases.
};

using enum Colour;

}  // namespace tutor
