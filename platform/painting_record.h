#pragma once

#include <span>
#include <vector>

#include "platform/shapes.h"

namespace tutor {

// The paintings that make up the page as it stands: all since the page was last covered whole. A
// window paints them again whenever it must show the page at another scale.
class PaintingRecord {
 public:
  void Add(const Painting& painting);

  std::span<const Painting> paintings() const { return paintings_; }
  // Whether the first of them covers the whole page, so that nothing beneath shows.
  bool covers_whole_page() const { return covers_whole_page_; }
  // The colour of the window around the page: paper, until the window is blacked out.
  Colour surround() const { return surround_; }

 private:
  std::vector<Painting> paintings_;
  Colour surround_ = kPaper;
  bool covers_whole_page_ = false;
};

}  // namespace tutor
