#include "platform/qt/page_window.h"

#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "platform/qt/keyboard.h"

namespace tutor::qt {

PageWindow::PageWindow(const Page& page) : page_(page) {
  const QSize whole_page = QSizeF(kVisiblePage.width, kVisiblePage.height).toSize();
  setMinimumSize(whole_page / 4);
  resize(whole_page.boundedTo(screen()->availableSize()));
}

void PageWindow::ShowPart(const QRect& part) {
  const QRect window(QPoint(0, 0), size());
  if (part == page_.image().rect()) {
    Repaint(window);  // The surround may have changed with it.
  } else if (!part.isEmpty()) {
    // Scaling smears a pixel into its neighbours.
    const QRect smeared = ImageToWindow().mapRect(QRectF(part)).toAlignedRect();
    Repaint(smeared.adjusted(-1, -1, 1, 1) & window);
  }
}

std::optional<Key> PageWindow::TakeKey() {
  if (keys_.empty()) {
    return std::nullopt;
  }
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

void PageWindow::exposeEvent(QExposeEvent* /*event*/) { ShowPart(page_.image().rect()); }

void PageWindow::resizeEvent(QResizeEvent* /*event*/) { ShowPart(page_.image().rect()); }

void PageWindow::keyPressEvent(QKeyEvent* event) {
  if (const std::optional<Key> key = ToKey(*event)) {
    keys_.push_back(*key);
  }
}

void PageWindow::closeEvent(QCloseEvent* /*event*/) { closed_ = true; }

QTransform PageWindow::ImageToWindow() const {
  const qreal fit =
      std::min({1.0, width() / qreal{kVisiblePage.width}, height() / qreal{kVisiblePage.height}});
  return QTransform::fromScale(fit / page_.scale(), fit / page_.scale());
}

void PageWindow::Repaint(const QRect& area) {
  if (!isExposed()) {
    return;
  }
  if (backing_store_.size() != size()) {
    backing_store_.resize(size());
  }
  backing_store_.beginPaint(area);
  {
    QPainter painter(backing_store_.paintDevice());
    painter.setClipRect(area);
    painter.fillRect(area, page_.surround());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(ImageToWindow());
    painter.drawImage(0, 0, page_.image());
  }
  backing_store_.endPaint();
  backing_store_.flush(area);
}

}  // namespace tutor::qt
