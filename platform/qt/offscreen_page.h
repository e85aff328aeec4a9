#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "platform/shapes.h"

namespace tutor::qt {

// A page without a window, painted by the same code. It needs no display. One may exist at a time.
class OffscreenPage {
 public:
  // `scale` is device pixels per page unit.
  explicit OffscreenPage(double scale = 1);
  ~OffscreenPage();

  void Paint(const Painting& painting);

  // 0xAARRGGBB, row by row.
  std::span<const std::uint32_t> pixels() const;
  int width() const;
  // Throws std::runtime_error when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;

 private:
  struct Parts;  // Keeps Qt out of this header.
  std::unique_ptr<Parts> parts_;
};

}  // namespace tutor::qt
