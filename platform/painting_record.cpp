#include "platform/painting_record.h"

#include <algorithm>
#include <variant>

namespace tutor {
namespace {

// Whether the painting hides all that was painted before it.
bool CoversWholePage(const Painting& painting) {
  if (std::holds_alternative<Blackout>(painting.shape)) {
    return true;
  }
  const Box* box = std::get_if<Box>(&painting.shape);
  if (box == nullptr || !box->fill) {
    return false;
  }
  // Border and fill together hide all within the border's outer edge.
  const float half_pen = painting.pen / 2.0F;
  const Rect& rect = box->rect;
  return std::min(rect.from.x, rect.to.x) - half_pen <= 0 &&
         std::min(rect.from.y, rect.to.y) - half_pen <= 0 &&
         std::max(rect.from.x, rect.to.x) + half_pen >= kVisiblePage.width &&
         std::max(rect.from.y, rect.to.y) + half_pen >= kVisiblePage.height;
}

}  // namespace

void PaintingRecord::Add(const Painting& painting) {
  if (CoversWholePage(painting)) {
    paintings_.clear();
    covers_whole_page_ = true;
  }
  if (std::holds_alternative<Blackout>(painting.shape)) {
    surround_ = kBody;
  }
  paintings_.push_back(painting);
}

}  // namespace tutor
