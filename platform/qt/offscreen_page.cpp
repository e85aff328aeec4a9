#include "platform/qt/offscreen_page.h"

#include <stdexcept>

#include "platform/page_fit.h"
#include "platform/qt/page_renderer.h"
#include "platform/qt/palette.h"
#include "platform/qt/toolkit.h"

namespace tutor::qt {

namespace {

QImage BlankPage(double scale) {
  const PageFit page = PageAtScale(scale);
  QImage image(page.width, page.height, QImage::Format_RGB32);
  image.fill(ToQColor(kPaper));
  return image;
}

}  // namespace

struct OffscreenPage::Parts {
  explicit Parts(double page_scale) : scale(page_scale), image(BlankPage(page_scale)) {}

  Toolkit toolkit{"offscreen", Display::kNone};
  PageRenderer renderer;
  double scale;
  QImage image;
};

OffscreenPage::OffscreenPage(double scale) : parts_(std::make_unique<Parts>(scale)) {}

OffscreenPage::~OffscreenPage() = default;

void OffscreenPage::Paint(const Painting& painting) {
  parts_->renderer.Paint(parts_->image, parts_->scale, painting);
}

std::span<const std::uint32_t> OffscreenPage::pixels() const {
  const QImage& image = parts_->image;
  return {reinterpret_cast<const std::uint32_t*>(image.constBits()),
          image.sizeInBytes() / sizeof(std::uint32_t)};
}

int OffscreenPage::width() const { return parts_->image.width(); }

void OffscreenPage::SavePng(const std::filesystem::path& file) const {
  if (!parts_->image.save(QString::fromStdString(file.string()), "PNG")) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace tutor::qt
