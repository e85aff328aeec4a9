#include "tests/support/stroke_owners.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "tests/support/printers.h"

namespace tutor {
namespace {

// Matches no pixel, which is always opaque.
constexpr std::uint32_t kNoPixel = 0;
constexpr std::size_t kPiecesTold = 3;

bool Erases(const Painting& painting) {
  return std::visit(
      [](const auto& shape) {
        using Kind = std::decay_t<decltype(shape)>;
        if constexpr (std::is_same_v<Kind, Box> || std::is_same_v<Kind, Circle>) {
          return shape.colour == kPaper && shape.fill == kPaper;
        } else {
          return false;
        }
      },
      painting.shape);
}

// The colours that a painting puts on the page, or twice the one.
std::array<Colour, 2> InksOf(const Painting& painting) {
  return std::visit(
      [](const auto& shape) -> std::array<Colour, 2> {
        using Kind = std::decay_t<decltype(shape)>;
        if constexpr (std::is_same_v<Kind, Blackout>) {
          return {kBody, kBody};
        } else if constexpr (std::is_same_v<Kind, Text> || std::is_same_v<Kind, Line>) {
          return {shape.colour, shape.colour};
        } else {
          return {shape.colour, shape.fill.value_or(shape.colour)};
        }
      },
      painting.shape);
}

Rect Spanning(const std::vector<Point>& points) {
  Rect span{points.front(), points.front()};
  for (const Point point : points) {
    span = {{std::min(span.from.x, point.x), std::min(span.from.y, point.y)},
            {std::max(span.to.x, point.x), std::max(span.to.y, point.y)}};
  }
  return span;
}

int CountCharacters(const std::string& text) {
  return static_cast<int>(std::ranges::count_if(
      text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80; }));
}

// Page units that hold all that a painting can touch, smoothed edges and all.
std::optional<Rect> Around(const Painting& painting) {
  const float margin = static_cast<float>(painting.pen) + 3;
  const auto grown = [margin](const Rect& span) {
    return Rect{span.from - Point{margin, margin}, span.to + Point{margin, margin}};
  };
  return std::visit(
      [&](const auto& shape) -> std::optional<Rect> {
        using Kind = std::decay_t<decltype(shape)>;
        if constexpr (std::is_same_v<Kind, Text>) {
          // Glyphs stay within a quarter of an em of their cells.
          const auto across = static_cast<float>(painting.font.size * shape.magnification.across);
          const auto down = static_cast<float>(painting.font.size * shape.magnification.down);
          const float width = (static_cast<float>(CountCharacters(shape.text)) + 0.25F) * across;
          return Rect{shape.at - Point{0.25F * across, 0.25F * down},
                      shape.at + Point{width, 1.25F * down}};
        } else if constexpr (std::is_same_v<Kind, Line>) {
          return grown(Normalised({shape.from, shape.to}));
        } else if constexpr (std::is_same_v<Kind, Box>) {
          return grown(Normalised(shape.rect));
        } else if constexpr (std::is_same_v<Kind, Circle>) {
          const Point reach{shape.radius + 2, shape.radius + 2};
          return grown({shape.centre - reach, shape.centre + reach});
        } else if constexpr (std::is_same_v<Kind, Polyline>) {
          return shape.points.empty() ? std::nullopt : std::optional(grown(Spanning(shape.points)));
        } else {
          return std::nullopt;  // The error screen, which no page goes on from.
        }
      },
      painting.shape);
}

std::string Describe(const Painting& painting) {
  std::ostringstream out;
  std::visit(
      [&out](const auto& shape) {
        using Kind = std::decay_t<decltype(shape)>;
        if constexpr (std::is_same_v<Kind, Circle>) {
          out << "circle " << shape.centre << " radius " << shape.radius << " colour "
              << shape.colour;
        } else if constexpr (std::is_same_v<Kind, Polyline>) {
          out << "polyline " << shape.points.front() << "-" << shape.points.back() << " colour "
              << shape.colour;
        } else if constexpr (std::is_same_v<Kind, Blackout>) {
          out << "blackout";
        } else {
          out << shape;
        }
      },
      painting.shape);
  out << " pen " << painting.pen;
  return out.str();
}

}  // namespace

StrokeOwners::StrokeOwners(double scale)
    : scale_(scale),
      page_(scale),
      width_(page_.width()),
      height_(static_cast<int>(page_.pixels().size()) / width_),
      owner_of_pixel_(page_.pixels().size(), kNobody),
      ink_of_pixel_(page_.pixels().size(), kBarePaper),
      owned_in_row_(height_) {
  const int middle = static_cast<int>(5 * scale);
  for (std::size_t colour = 0; colour < palette_.size(); ++colour) {
    const auto swatch = static_cast<Colour>(colour);
    page_.Paint({Box{.rect = {{1, 1}, {9, 9}}, .colour = swatch, .fill = swatch}});
    palette_.at(colour) = page_.pixels()[Pixel(middle, middle)];
  }
}

void StrokeOwners::Add(const Painting& painting) {
  const auto number = static_cast<Number>(owners_.size());
  const bool erases = Erases(painting);
  owners_.push_back({.painting = painting, .erases = erases});
  const PixelRect span = SpanOf(painting);
  if (span.IsEmpty()) {
    return;
  }
  const auto [first, second] = PaintAlone(painting, span);
  const std::span<const std::uint32_t> page = page_.pixels();
  std::vector<Number> losers;
  for (int y = span.top; y < span.bottom; ++y) {
    if (erases && owned_in_row_[y] == 0) {
      continue;
    }
    for (int x = span.left; x < span.right; ++x) {
      const std::size_t pixel = Pixel(x, y);
      if (page[pixel] != first && page[pixel] != second) {
        continue;
      }
      if (!erases) {
        Take(pixel, y, number, page[pixel]);
        continue;
      }
      const Number loser = owner_of_pixel_[pixel];
      if (loser == kNobody) {
        continue;
      }
      if (owners_[loser].last_erase != number) {
        owners_[loser].last_erase = number;
        losers.push_back(loser);
      }
      Take(pixel, y, kNobody, kBarePaper);
    }
  }
  for (const Number loser : losers) {
    if (owners_[loser].shown > 0) {
      MarkStroke(loser, number);
    }
  }
}

void StrokeOwners::Restart() {
  std::ranges::fill(owner_of_pixel_, kNobody);
  std::ranges::fill(owned_in_row_, 0);
  owners_.clear();
}

std::vector<std::string> StrokeOwners::TakeLeftPieces() {
  std::map<Number, std::vector<Number>> pieces_of_erase;
  for (Number number = 0; number < owners_.size(); ++number) {
    Owner& owner = owners_[number];
    if (owner.cut_by && owner.shown > 0 && !owner.told) {
      owner.told = true;
      pieces_of_erase[*owner.cut_by].push_back(number);
    }
  }
  std::vector<std::string> told;
  told.reserve(pieces_of_erase.size());
  for (const auto& [erase, pieces] : pieces_of_erase) {
    told.push_back(DescribePieces(erase, pieces));
  }
  return told;
}

PixelRect StrokeOwners::SpanOf(const Painting& painting) const {
  const std::optional<Rect> around = Around(painting);
  if (!around) {
    return {};
  }
  const auto device = [this](float unit, int limit) {
    return static_cast<int>(std::clamp(std::round(unit * scale_), 0.0, double{1} * limit));
  };
  return {device(around->from.x, width_), device(around->from.y, height_),
          device(around->to.x, width_), device(around->to.y, height_)};
}

std::array<std::uint32_t, 2> StrokeOwners::PaintAlone(const Painting& painting,
                                                      const PixelRect& span) {
  const bool erases = Erases(painting);
  // Black, for an erase to show what it leaves bare.
  const Colour ground = erases ? kBody : kPaper;
  const auto unit = [this](int device) { return static_cast<float>(device / scale_); };
  page_.Paint({Box{.rect = {{unit(span.left - 2), unit(span.top - 2)},
                            {unit(span.right + 2), unit(span.bottom + 2)}},
                   .colour = ground,
                   .fill = ground}});
  page_.Paint(painting);

  if (erases) {
    return {kBarePaper, kBarePaper};
  }
  // Ink in paper is taken for none.
  const auto value = [this](Colour ink) {
    return ink == kPaper ? kNoPixel : palette_.at(static_cast<std::size_t>(ink));
  };
  const auto [first, second] = InksOf(painting);
  return {value(first), value(second)};
}

void StrokeOwners::Take(std::size_t pixel, int row, Number taker, std::uint32_t ink) {
  if (const Number before = owner_of_pixel_[pixel]; before != kNobody) {
    --owners_[before].shown;
    --owned_in_row_[row];
  }
  owner_of_pixel_[pixel] = taker;
  ink_of_pixel_[pixel] = ink;
  if (taker != kNobody) {
    ++owners_[taker].shown;
    ++owned_in_row_[row];
  }
}

void StrokeOwners::MarkStroke(Number cut, Number erase) {
  owners_[cut].cut_by = erase;
  std::vector<Number> unexplored{cut};
  const auto reach = [&](std::size_t pixel, int x, int y) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
      return;
    }
    const std::size_t beside = Pixel(x, y);
    const Number other = owner_of_pixel_[beside];
    if (other != kNobody && ink_of_pixel_[beside] == ink_of_pixel_[pixel] &&
        owners_[other].cut_by != erase) {
      owners_[other].cut_by = erase;
      unexplored.push_back(other);
    }
  };
  while (!unexplored.empty()) {
    const Number member = unexplored.back();
    unexplored.pop_back();
    const PixelRect span = SpanOf(owners_[member].painting);
    for (int y = span.top; y < span.bottom; ++y) {
      for (int x = span.left; x < span.right; ++x) {
        if (const std::size_t pixel = Pixel(x, y); owner_of_pixel_[pixel] == member) {
          reach(pixel, x - 1, y);
          reach(pixel, x + 1, y);
          reach(pixel, x, y - 1);
          reach(pixel, x, y + 1);
        }
      }
    }
  }
}

std::string StrokeOwners::DescribePieces(Number erase, std::vector<Number> pieces) const {
  // What the erase cut comes first, and what touches it after.
  std::stable_partition(pieces.begin(), pieces.end(),
                        [this, erase](Number piece) { return owners_[piece].last_erase == erase; });
  std::ostringstream out;
  out << Describe(owners_[erase].painting) << " leaves standing";
  for (std::size_t piece = 0; piece < std::min(pieces.size(), kPiecesTold); ++piece) {
    out << "\n  " << Describe(owners_[pieces[piece]].painting) << ", in "
        << ShownPart(pieces[piece]);
  }
  if (pieces.size() > kPiecesTold) {
    out << "\n  and " << pieces.size() - kPiecesTold << " more";
  }
  return out.str();
}

Rect StrokeOwners::ShownPart(Number number) const {
  const PixelRect span = SpanOf(owners_[number].painting);
  std::optional<Rect> shown;
  for (int y = span.top; y < span.bottom; ++y) {
    for (int x = span.left; x < span.right; ++x) {
      if (owner_of_pixel_[Pixel(x, y)] == number) {
        const Point at{static_cast<float>(x / scale_), static_cast<float>(y / scale_)};
        const Rect so_far = shown.value_or(Rect{at, at});
        shown = Rect{{std::min(so_far.from.x, at.x), std::min(so_far.from.y, at.y)},
                     {std::max(so_far.to.x, at.x), std::max(so_far.to.y, at.y)}};
      }
    }
  }
  return shown.value_or(Rect{});
}

}  // namespace tutor
