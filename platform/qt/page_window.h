#pragma once

#include <QBackingStore>
#include <QRect>
#include <QWindow>
#include <deque>
#include <optional>

#include "platform/platform.h"
#include "platform/qt/page.h"

namespace tutor::qt {

// Shows a page, scaled down when there is too little room, and collects the keys typed.
class PageWindow : public QWindow {
 public:
  explicit PageWindow(const Page& page);

  // Brings a part of the page's image to the screen at once.
  void ShowPart(const QRect& part);

  std::optional<Key> TakeKey();
  bool has_key() const { return !keys_.empty(); }
  bool closed() const { return closed_; }

 protected:
  void exposeEvent(QExposeEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QTransform ImageToWindow() const;
  void Repaint(const QRect& area);

  const Page& page_;
  QBackingStore backing_store_{this};
  std::deque<Key> keys_;
  bool closed_ = false;
};

}  // namespace tutor::qt
