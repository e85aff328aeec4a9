#include "tests/support/picture.h"

#include <algorithm>

#include "framework/prompts/regions.h"
#include "tests/support/device_pixels.h"

namespace tutor {
Picture& Picture::Clear() {
  page_.Paint({Box{.rect = kWholePage, .colour = kPaper, .fill = kPaper}});
  return *this;
}

Picture& Picture::Paint(std::span<const Painting> paintings) {
  for (const Painting& painting : paintings) {
    page_.Paint(painting);
  }
  return *this;
}

std::vector<std::uint32_t> Picture::Pixels() const {
  return {page_.pixels().begin(), page_.pixels().end()};
}

std::optional<Rect> Picture::InkBeyond(std::span<const std::uint32_t> clean) const {
  const std::span<const std::uint32_t> pixels = page_.pixels();
  std::optional<Rect> ink;
  for (std::size_t place = 0; place < pixels.size(); ++place) {
    if (pixels[place] != kBarePaper && clean[place] == kBarePaper) {
      const std::size_t row = place / page_.width();
      const Point at{static_cast<float>((place % page_.width()) / scale_),
                     static_cast<float>(row / scale_)};
      const Rect so_far = ink.value_or(Rect{at, at});
      ink = {{std::min(so_far.from.x, at.x), so_far.from.y}, {std::max(so_far.to.x, at.x), at.y}};
    }
  }
  return ink;
}

}  // namespace tutor
