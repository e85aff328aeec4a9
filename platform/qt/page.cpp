#include "platform/qt/page.h"

#include <QPainter>
#include <variant>

#include "platform/qt/palette.h"
#include "platform/qt/shape_painter.h"

namespace tutor::qt {

Page::Page(qreal scale)
    : scale_(scale),
      image_((QSizeF(kVisiblePage.width, kVisiblePage.height) * scale).toSize(),
             QImage::Format_RGB32),
      surround_(ToQColor(kPaper)) {
  image_.fill(surround_);
}

QRect Page::Paint(const Painting& painting) {
  const QRectF painted =
      std::visit([&](const auto& shape) { return PaintShape(shape, painting); }, painting.shape);
  return painted.intersected(image_.rect()).toAlignedRect();
}

QRectF Page::PaintShape(const Text& text, const Painting& painting) {
  const QTransform to_device = QTransform::fromScale(scale_, scale_);
  QPainter painter(&image_);
  painter.setTransform(to_device);
  return to_device.mapRect(typesetter_.Paint(painter, text, painting.font));
}

QRectF Page::PaintShape(Blackout /*blackout*/, const Painting& /*painting*/) {
  surround_ = ToQColor(kBody);
  image_.fill(surround_);
  return image_.rect();
}

template <typename Figure>
QRectF Page::PaintShape(const Figure& figure, const Painting& painting) {
  QPainter painter(&image_);
  return ShapePainter(painter, scale_, painting.pen).Paint(figure);
}

}  // namespace tutor::qt
