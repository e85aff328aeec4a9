#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/offscreen_page.h"
#include "tests/support/device_pixels.h"

namespace tutor {

// Knows which painting shows at each device pixel of a page, and so finds the strokes that an
// erase cuts: part of the stroke erased, the rest left standing. A stroke is a painting with the
// paintings of its colour that touch it, as a root sign touches its overline. A painting owns the
// pixels that it paints in its own colours exactly, not its smoothed edges; an erase, a box or a
// disc all in paper, takes those that it leaves bare. One may exist at a time.
class StrokeOwners {
 public:
  // `scale` is device pixels per page unit.
  explicit StrokeOwners(double scale);

  void Add(const Painting& painting);
  // Forgets all paintings, as if the page were new.
  void Restart();
  // Tells, once, of each erase whose cut strokes still show, and of what they show.
  std::vector<std::string> TakeLeftPieces();

 private:
  // The place of a painting in the order of painting.
  using Number = std::uint32_t;
  static constexpr Number kNobody = std::numeric_limits<Number>::max();

  struct Owner {
    Painting painting;
    bool erases = false;
    int shown = 0;                 // Pixels.
    Number last_erase = kNobody;   // To have taken pixels of it.
    std::optional<Number> cut_by;  // The erase that cut the stroke that this is part of.
    bool told = false;
  };

  PixelRect SpanOf(const Painting& painting) const;
  std::size_t Pixel(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }
  // Paints a painting on a ground of its own, and gives the values of the pixels that it owns.
  std::array<std::uint32_t, 2> PaintAlone(const Painting& painting, const PixelRect& span);
  void Take(std::size_t pixel, int row, Number taker, std::uint32_t ink);
  // Marks the stroke of a cut painting, as far as it touches paintings of the same colour.
  void MarkStroke(Number cut, Number erase);
  std::string DescribePieces(Number erase, std::vector<Number> pieces) const;
  Rect ShownPart(Number number) const;

  double scale_;
  qt::OffscreenPage page_;
  int width_;
  int height_;
  std::array<std::uint32_t, 16> palette_{};
  std::vector<Number> owner_of_pixel_;
  std::vector<std::uint32_t> ink_of_pixel_;
  std::vector<int> owned_in_row_;  // So that an erase can pass over bare rows.
  std::vector<Owner> owners_;
};

}  // namespace tutor
