#pragma once

#include <filesystem>

#include "platform/qt/offscreen_page.h"

namespace tutor {

// A page that is saved again and again into a folder, as 0001.png, 0002.png and so on.
class FrameFolder {
 public:
  explicit FrameFolder(std::filesystem::path folder);

  void Paint(const Painting& painting) { page_.Paint(painting); }
  // Returns the file's name.
  std::filesystem::path SaveFrame();

 private:
  std::filesystem::path folder_;
  qt::OffscreenPage page_;
  int frames_ = 0;
};

}  // namespace tutor
