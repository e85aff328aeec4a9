#pragma once

#include <QBackingStore>
#include <QRect>
#include <QWindow>
#include <deque>
#include <optional>

#include "platform/page_fit.h"
#include "platform/painting_record.h"
#include "platform/platform.h"
#include "platform/qt/page_renderer.h"

namespace tutor::qt {

// Shows the page as large as the window allows, and collects the keys typed. Paintings go straight
// into the window's backing store, which is the only picture of the page kept; whenever the
// window's size or density changes, the page is painted afresh from the paintings that make it up.
class PageWindow : public QWindow {
 public:
  PageWindow();

  void Paint(const Painting& painting);
  // Brings to the screen all that was painted since the last call.
  void Show();

  std::optional<Key> TakeKey();
  bool has_key() const { return !keys_.empty(); }
  bool closed() const { return closed_; }

 protected:
  void exposeEvent(QExposeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // What the page was last laid out for: the window's size and density.
  struct Layout {
    QSize size;
    qreal pixel_ratio = 0;

    friend bool operator==(const Layout&, const Layout&) = default;
  };

  Layout CurrentLayout() const { return {size(), devicePixelRatio()}; }
  bool laid_out() const { return laid_out_for_ == CurrentLayout(); }
  void LayOut();
  // The pixels of the backing store where the page lies, shared with it.
  QImage& PageInStore();
  // Paints into the backing store and notes what changed.
  void PaintOnPage(const Painting& painting);
  void Flush(const QRect& device_pixels);

  PaintingRecord record_;
  PageRenderer renderer_;
  QBackingStore backing_store_{this};
  std::optional<Layout> laid_out_for_;
  PageFit fit_;
  QImage page_;
  QRect not_yet_shown_;  // In device pixels.
  std::deque<Key> keys_;
  bool closed_ = false;
};

}  // namespace tutor::qt
