#pragma once

#include <QImage>
#include <QRect>

#include "platform/qt/typesetter.h"
#include "platform/shapes.h"

namespace tutor::qt {

// Paints the page's paintings onto an image of the whole page, at any scale.
class PageRenderer {
 public:
  // `page` holds the page at `scale`, device pixels per page unit. Paint beyond it is lost. Returns
  // the pixels of `page` that may have changed.
  QRect Paint(QImage& page, qreal scale, const Painting& painting) const;

 private:
  Typesetter typesetter_;
};

}  // namespace tutor::qt
