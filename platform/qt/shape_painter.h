#pragma once

#include <QPainter>
#include <QRectF>
#include <optional>

#include "platform/shapes.h"

namespace tutor::qt {

// Paints geometric shapes with one pen width. Screens erase by painting over, and smoothed edges
// would leave ghosts, so everything level or upright lands on whole device pixels.
//
// Each call returns a rectangle that holds all its paint, in device pixels.
class ShapePainter {
 public:
  // `scale` is device pixels per page unit.
  ShapePainter(QPainter& painter, qreal scale, int pen_width);

  QRectF Paint(const Line& line);
  QRectF Paint(const Box& box);
  QRectF Paint(const Circle& circle);
  QRectF Paint(const Polyline& polyline);

 private:
  // Where the pen's centre must be for its edges to fall between device pixels.
  QPointF Snap(Point point) const;
  void UseSmoothPen(Colour colour, std::optional<Colour> fill);

  QPainter& painter_;
  qreal scale_;
  qreal thickness_;  // Of the pen, in whole device pixels.
};

}  // namespace tutor::qt
