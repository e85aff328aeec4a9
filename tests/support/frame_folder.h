#pragma once

#include <filesystem>
#include <span>

#include "tests/support/picture.h"

namespace tutor {

// A page that is saved again and again into a folder, as 0001.png, 0002.png and so on.
class FrameFolder {
 public:
  // `scale` is device pixels per page unit.
  explicit FrameFolder(std::filesystem::path folder, double scale = 1);

  void Paint(std::span<const Painting> paintings) { picture_.Paint(paintings); }
  // Returns the file's name.
  std::filesystem::path SaveFrame();

 private:
  std::filesystem::path folder_;
  Picture picture_;
  int frames_ = 0;
};

}  // namespace tutor
