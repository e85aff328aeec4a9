#include "platform/qt/shape_painter.h"

#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "platform/qt/palette.h"

namespace tutor::qt {
namespace {

// Far outside any page, yet small enough for Qt's integer arithmetic.
constexpr qreal kFarAway = 1e6;
// A coordinate that arithmetic left a hair short of a whole number lands where that number does.
constexpr qreal kRoundingSlack = 1e-3;
// Qt counts angles in sixteenths of a degree, anticlockwise.
constexpr qreal kClockwiseTurn = -360 * 16;

QRectF Grown(const QRectF& rect, qreal by) { return rect.adjusted(-by, -by, by, by); }

qreal PartOfTurn(qreal turns) { return turns - std::floor(turns); }

}  // namespace

ShapePainter::ShapePainter(QPainter& painter, qreal scale, int pen_width)
    : painter_(painter), scale_(scale), thickness_(std::max(1.0, std::round(pen_width * scale))) {}

QRectF ShapePainter::Paint(const Line& line) {
  const QPointF from = Snap(line.from);
  const QPointF to = Snap(line.to);
  const QRectF span = QRectF(from, to).normalized();
  const qreal half = thickness_ / 2;
  const bool level = span.height() == 0;
  const bool upright = span.width() == 0;
  if (level == upright) {
    UseSmoothPen(line.colour, std::nullopt);
    painter_.drawLine(from, to);
    return Grown(span, thickness_);
  }
  // The ends are cut square, or a minus sign would run into the fraction bar after it.
  const QRectF band = level ? span.adjusted(0, -half, 0, half) : span.adjusted(-half, 0, half, 0);
  painter_.fillRect(band.toAlignedRect(), ToQColor(line.colour));
  return band;
}

QRectF ShapePainter::Paint(const Box& box) {
  const QRectF span = QRectF(Snap(box.rect.from), Snap(box.rect.to)).normalized();
  const QRectF outside = Grown(span, thickness_ / 2);
  const QRectF inside = Grown(span, -thickness_ / 2);
  QRegion border(outside.toRect());
  if (inside.isValid()) {
    border -= inside.toRect();
    if (box.fill) {
      painter_.fillRect(inside.toRect(), ToQColor(*box.fill));
    }
  }
  for (const QRect& side : border) {
    painter_.fillRect(side, ToQColor(box.colour));
  }
  return outside;
}

QRectF ShapePainter::Paint(const Circle& circle) {
  qreal radius = std::min(circle.radius * scale_, kFarAway);
  if (circle.fill == kPaper && circle.colour == kPaper) {
    // A disc that erases another must cover that one's smoothed edge too.
    radius += 1.5;
  }
  const QRectF frame = Grown(QRectF(Snap(circle.centre), QSizeF(0, 0)), radius);
  const int start = qRound(PartOfTurn(circle.from) * kClockwiseTurn);
  const int sweep = qRound(PartOfTurn(qreal{circle.to} - circle.from) * kClockwiseTurn);

  UseSmoothPen(circle.colour, circle.fill);
  if (circle.from == 0 && (circle.to == 0 || circle.to == 1)) {
    if (circle.fill == circle.colour) {
      // A pen wider than the disc would leave a hole in it.
      painter_.setPen(Qt::NoPen);
      painter_.drawEllipse(Grown(frame, thickness_ / 2));
    } else {
      painter_.drawEllipse(frame);
    }
  } else if (circle.fill) {
    painter_.drawPie(frame, start, sweep);
  } else {
    painter_.drawArc(frame, start, sweep);
  }
  return Grown(frame, thickness_);
}

QRectF ShapePainter::Paint(const Polyline& polyline) {
  QPolygonF corners;
  for (const Point point : polyline.points) {
    corners << Snap(point);
  }
  UseSmoothPen(polyline.colour, polyline.fill);
  if (polyline.fill) {
    painter_.drawPolygon(corners);
  } else {
    painter_.drawPolyline(corners);
  }
  return Grown(corners.boundingRect(), thickness_);
}

QPointF ShapePainter::Snap(Point point) const {
  const auto snap = [this](qreal coordinate) {
    const qreal edge = std::clamp(coordinate * scale_, -kFarAway, kFarAway) - thickness_ / 2;
    return std::floor(edge + 0.5 + kRoundingSlack) + thickness_ / 2;
  };
  return {snap(point.x), snap(point.y)};
}

void ShapePainter::UseSmoothPen(Colour colour, std::optional<Colour> fill) {
  painter_.setRenderHint(QPainter::Antialiasing);
  painter_.setPen(QPen(ToQColor(colour), thickness_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter_.setBrush(fill ? QBrush(ToQColor(*fill)) : QBrush());
}

}  // namespace tutor::qt
