#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include "platform/qt/typesetter.h"
#include "platform/shapes.h"

namespace tutor::qt {

// The picture painted so far. It outlasts whatever happens to the window that shows it.
class Page {
 public:
  // `scale` is device pixels per page unit.
  explicit Page(qreal scale);

  // Returns the pixels of the image that may have changed.
  QRect Paint(const Painting& painting);

  const QImage& image() const { return image_; }
  qreal scale() const { return scale_; }
  // The colour of a window's room beside and below the page.
  QColor surround() const { return surround_; }

 private:
  QRectF PaintShape(const Text& text, const Painting& painting);
  QRectF PaintShape(Blackout blackout, const Painting& painting);
  template <typename Figure>
  QRectF PaintShape(const Figure& figure, const Painting& painting);

  Typesetter typesetter_;
  qreal scale_;
  QImage image_;
  QColor surround_;
};

}  // namespace tutor::qt
