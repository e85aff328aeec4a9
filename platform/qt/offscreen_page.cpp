#include "platform/qt/offscreen_page.h"

#include <stdexcept>

#include "platform/qt/page.h"
#include "platform/qt/toolkit.h"

namespace tutor::qt {

struct OffscreenPage::Parts {
  explicit Parts(double scale) : page(scale) {}

  Toolkit toolkit{"offscreen", Display::kNone};
  Page page;
};

OffscreenPage::OffscreenPage(double scale) : parts_(std::make_unique<Parts>(scale)) {}

OffscreenPage::~OffscreenPage() = default;

void OffscreenPage::Paint(const Painting& painting) { parts_->page.Paint(painting); }

std::span<const std::uint32_t> OffscreenPage::pixels() const {
  const QImage& image = parts_->page.image();
  return {reinterpret_cast<const std::uint32_t*>(image.constBits()),
          image.sizeInBytes() / sizeof(std::uint32_t)};
}

int OffscreenPage::width() const { return parts_->page.image().width(); }

void OffscreenPage::SavePng(const std::filesystem::path& file) const {
  if (!parts_->page.image().save(QString::fromStdString(file.string()), "PNG")) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace tutor::qt
