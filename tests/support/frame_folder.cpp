#include "tests/support/frame_folder.h"

#include <iomanip>
#include <sstream>
#include <utility>

namespace tutor {

FrameFolder::FrameFolder(std::filesystem::path folder, double scale)
    : folder_(std::move(folder)), picture_(scale) {
  std::filesystem::create_directories(folder_);
}

std::filesystem::path FrameFolder::SaveFrame() {
  std::ostringstream name;
  name << std::setw(4) << std::setfill('0') << ++frames_ << ".png";
  picture_.Save(folder_ / name.str());
  return name.str();
}

}  // namespace tutor
