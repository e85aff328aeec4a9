#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "platform/qt/offscreen_page.h"

namespace tutor {

// Scales at which the page is shown: 1.43 is a 1920 × 1080 screen. A stroke lands on other pixels
// in each.
inline constexpr std::array kScales{1.0, 1.43, 2.0};

// Turns recorded paintings into pixels, with the window's own code. One may exist at a time.
class Picture {
 public:
  // `scale` is device pixels per page unit.
  explicit Picture(double scale = 1) : scale_(scale), page_(scale) {}

  Picture& Clear();
  Picture& Paint(std::span<const Painting> paintings);

  std::vector<std::uint32_t> Pixels() const;
  // The rectangle around all ink that lies where `clean` shows bare paper.
  std::optional<Rect> InkBeyond(std::span<const std::uint32_t> clean) const;
  void Save(const std::filesystem::path& png) const { page_.SavePng(png); }

 private:
  double scale_;
  qt::OffscreenPage page_;
};

}  // namespace tutor
