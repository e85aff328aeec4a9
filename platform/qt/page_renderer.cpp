#include "platform/qt/page_renderer.h"

#include <QPainter>
#include <type_traits>
#include <variant>

#include "platform/qt/palette.h"
#include "platform/qt/shape_painter.h"

namespace tutor::qt {

QRect PageRenderer::Paint(QImage& page, qreal scale, const Painting& painting) const {
  QPainter painter(&page);
  const QRectF painted = std::visit(
      [&](const auto& shape) -> QRectF {
        using Kind = std::decay_t<decltype(shape)>;
        if constexpr (std::is_same_v<Kind, Text>) {
          const QTransform to_device = QTransform::fromScale(scale, scale);
          painter.setTransform(to_device);
          return to_device.mapRect(typesetter_.Paint(painter, shape, painting.font));
        } else if constexpr (std::is_same_v<Kind, Blackout>) {
          painter.fillRect(page.rect(), ToQColor(kBody));
          return page.rect();
        } else {
          return ShapePainter(painter, scale, painting.pen).Paint(shape);
        }
      },
      painting.shape);
  return painted.intersected(page.rect()).toAlignedRect();
}

}  // namespace tutor::qt
