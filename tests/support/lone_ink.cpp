#include "tests/support/lone_ink.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "framework/prompts/regions.h"
#include "framework/text/characters.h"

namespace tutor {
namespace {

// Where a pixel lies in rows of `width` pixels.
std::size_t PlaceOf(int column, int row, int width) {
  return (static_cast<std::size_t>(row) * static_cast<std::size_t>(width)) +
         static_cast<std::size_t>(column);
}

}  // namespace

bool InkMap::At(int column, int row) const {
  return area.Holds(column, row) &&
         inked[PlaceOf(column - area.left, row - area.top, area.right - area.left)];
}

Rect LoneInk::ReachOf(const Painting& painting) {
  if (const auto* text = std::get_if<Text>(&painting.shape)) {
    // The typesetter keeps every glyph within half an em of its cell, whatever its em and baseline.
    const auto characters = static_cast<float>(Decode(text->text).size());
    const Point em = Point{static_cast<float>(text->magnification.across),
                           static_cast<float>(text->magnification.down)} *
                     static_cast<float>(painting.font.size);
    return {text->at - em, text->at + Point{(characters + 1) * em.x, 3 * em.y}};
  }
  if (const auto* box = std::get_if<Box>(&painting.shape)) {
    const Rect rect = Normalised(box->rect);
    const auto pen = static_cast<float>(painting.pen);
    return {rect.from - Point{pen, pen}, rect.to + Point{pen, pen}};
  }
  return kWholePage;
}

PixelRect LoneInk::Around(const Rect& rect) const {
  const Rect sides = Normalised(rect);
  const PixelRect page{0, 0, page_.width(),
                       static_cast<int>(page_.pixels().size()) / page_.width()};
  return PixelRect{static_cast<int>(std::floor(sides.from.x * scale_)),
                   static_cast<int>(std::floor(sides.from.y * scale_)),
                   static_cast<int>(std::ceil(sides.to.x * scale_)),
                   static_cast<int>(std::ceil(sides.to.y * scale_))}
      .Intersected(page);
}

InkMap LoneInk::Of(const Painting& painting, const PixelRect& area) {
  page_.Paint(painting);
  InkMap map{.area = area, .bounds = {area.right, area.bottom, area.left, area.top}};
  const auto pixels = page_.pixels();
  for (int row = area.top; row < area.bottom; ++row) {
    for (int column = area.left; column < area.right; ++column) {
      const bool inked = pixels[PlaceOf(column, row, page_.width())] != kBarePaper;
      map.inked.push_back(inked);
      if (inked) {
        map.bounds = {std::min(map.bounds.left, column), std::min(map.bounds.top, row),
                      std::max(map.bounds.right, column + 1), std::max(map.bounds.bottom, row + 1)};
      }
    }
  }
  // Leaves bare paper for the next.
  page_.Paint({Box{.rect = ReachOf(painting), .colour = kPaper, .fill = kPaper}});
  return map;
}

}  // namespace tutor
