#pragma once

#include <string>

namespace tutor::quenby {

// What is written at a square, in formula mark-up.
struct SquareLabels {
  std::string side;
  std::string area;
};

}  // namespace tutor::quenby
