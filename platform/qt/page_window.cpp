#include "platform/qt/page_window.h"

#include <QPainter>
#include <QScreen>
#include <stdexcept>
#include <utility>

#include "platform/qt/keyboard.h"
#include "platform/qt/palette.h"

namespace tutor::qt {
namespace {

// The backing store's pixels, counted in device pixels whatever the screen's pixel ratio.
QImage StorePixels(QBackingStore& store) {
  QPaintDevice* device = store.paintDevice();
  if (device == nullptr || device->devType() != QInternal::Image) {
    throw std::runtime_error("the window system offers no image to paint on");
  }
  auto& image = *static_cast<QImage*>(device);
  return {image.bits(), image.width(), image.height(), image.bytesPerLine(), image.format()};
}

// Paints the room around the page, and leaves the page itself alone.
void PaintSurround(QImage& image, const PageFit& fit, const QColor& colour) {
  QPainter painter(&image);
  const QRect page(fit.left, fit.top, fit.width, fit.height);
  for (const QRect& margin : QRegion(image.rect()) - page) {
    painter.fillRect(margin, colour);
  }
}

}  // namespace

PageWindow::PageWindow() {
  const QSize whole_page = QSizeF(kVisiblePage.width, kVisiblePage.height).toSize();
  setMinimumSize(whole_page / 4);
  resize(whole_page.boundedTo(screen()->availableSize()));
}

void PageWindow::Paint(const Painting& painting) {
  record_.Add(painting);
  if (std::holds_alternative<Blackout>(painting.shape)) {
    laid_out_for_.reset();  // The room around the page turns black too.
  } else if (laid_out()) {
    PaintOnPage(painting);
  }
}

void PageWindow::Show() {
  if (!isExposed()) {
    return;
  }
  if (!laid_out()) {
    LayOut();
  }
  Flush(std::exchange(not_yet_shown_, QRect()));
}

std::optional<Key> PageWindow::TakeKey() {
  if (keys_.empty()) {
    return std::nullopt;
  }
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

void PageWindow::exposeEvent(QExposeEvent* /*event*/) {
  // A window that has changed size waits for Show, so that the steps of a drag are joined into one.
  if (isExposed() && laid_out()) {
    Flush(QRect(QPoint(0, 0), size() * devicePixelRatio()));
  }
}

void PageWindow::keyPressEvent(QKeyEvent* event) {
  if (const std::optional<Key> key = ToKey(*event)) {
    keys_.push_back(*key);
  }
}

void PageWindow::closeEvent(QCloseEvent* /*event*/) { closed_ = true; }

void PageWindow::LayOut() {
  laid_out_for_ = CurrentLayout();
  page_ = QImage();  // Its pixels may go with the old store.
  backing_store_.resize(size());
  const QRect window(QPoint(0, 0), size());
  backing_store_.beginPaint(window);
  QImage image = StorePixels(backing_store_);
  fit_ = FitPage(image.width(), image.height());
  PaintSurround(image, fit_, ToQColor(record_.surround()));
  QImage& page = PageInStore();
  if (!record_.covers_whole_page()) {
    page.fill(ToQColor(kPaper));
  }
  for (const Painting& painting : record_.paintings()) {
    renderer_.Paint(page, fit_.scale, painting);
  }
  backing_store_.endPaint();
  not_yet_shown_ = image.rect();
}

QImage& PageWindow::PageInStore() {
  QImage image = StorePixels(backing_store_);
  const qsizetype pixel_bytes = image.depth() / 8;
  uchar* const corner = image.bits() + fit_.top * image.bytesPerLine() + fit_.left * pixel_bytes;
  // One image for as long as the store keeps its pixels, so that its paint engine is made once.
  if (page_.constBits() != corner) {
    page_ = QImage(corner, fit_.width, fit_.height, image.bytesPerLine(), image.format());
  }
  return page_;
}

void PageWindow::PaintOnPage(const Painting& painting) {
  backing_store_.beginPaint(QRect(QPoint(0, 0), size()));
  not_yet_shown_ |=
      renderer_.Paint(PageInStore(), fit_.scale, painting).translated(fit_.left, fit_.top);
  backing_store_.endPaint();
}

void PageWindow::Flush(const QRect& device_pixels) {
  if (device_pixels.isEmpty()) {
    return;
  }
  const QRect logical = QRectF(QRectF(device_pixels).topLeft() / devicePixelRatio(),
                               QRectF(device_pixels).size() / devicePixelRatio())
                            .toAlignedRect();
  backing_store_.flush(logical & QRect(QPoint(0, 0), size()));
}

}  // namespace tutor::qt
