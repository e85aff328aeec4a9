#pragma once

namespace tutor {

enum class Face {
  kGothic,  // ゴシック: nearly everything.
  kSerif,   // Times New Roman: italic variables.
  kSymbol,  // MT Extra: the letter "l" as ℓ.
};

constexpr int kStandardFontSize = 16;

struct Font {
  Face face = Face::kGothic;
  int size = kStandardFontSize;
  bool bold = false;
  bool italic = false;

  friend constexpr bool operator==(const Font&, const Font&) = default;
};

// How many times its font size a text is stretched in each direction.
struct Magnification {
  int across = 1;
  int down = 1;

  friend constexpr bool operator==(Magnification, Magnification) = default;
};

}  // namespace tutor
