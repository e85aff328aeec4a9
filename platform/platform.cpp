#include "platform/platform.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "platform/runtime_error.h"

namespace tutor {
namespace {

void RequireFinite(std::initializer_list<float> values, int line = __builtin_LINE()) {
  for (const float value : values) {
    if (!std::isfinite(value)) {
      throw RuntimeError(Fault::kOverflow, line);
    }
  }
}

void RequireArgument(bool sound, int line = __builtin_LINE()) {
  if (!sound) {
    throw RuntimeError(Fault::kBadArgument, line);
  }
}

}  // namespace

void Platform::PaintText(Text text) {
  RequireFinite({text.at.x, text.at.y});
  RequireArgument(text.magnification.across > 0 && text.magnification.down > 0);
  PaintShape(std::move(text));
}

void Platform::PaintLine(const Line& line) {
  RequireFinite({line.from.x, line.from.y, line.to.x, line.to.y});
  PaintShape(line);
}

void Platform::PaintBox(const Box& box) {
  RequireFinite({box.rect.from.x, box.rect.from.y, box.rect.to.x, box.rect.to.y});
  PaintShape(box);
}

void Platform::PaintCircle(const Circle& circle) {
  RequireFinite({circle.centre.x, circle.centre.y, circle.radius, circle.from, circle.to});
  RequireArgument(circle.radius >= 0);
  PaintShape(circle);
}

void Platform::PaintPolyline(Polyline polyline) {
  for (const Point point : polyline.points) {
    RequireFinite({point.x, point.y});
  }
  RequireArgument(!polyline.points.empty());
  PaintShape(std::move(polyline));
}

void Platform::ClearWindow() { PaintShape(Blackout{}); }

void Platform::SetPenWidth(int width) {
  RequireArgument(width >= 0);
  pen_width_ = width;
}

void Platform::SetFontSize(int size) {
  RequireArgument(size > 0);
  font_.size = size;
}

void Platform::PaintShape(Shape shape) { Paint({std::move(shape), pen_width_, font_}); }

ScopedPenWidth::ScopedPenWidth(Platform& platform, int width)
    : platform_(platform), previous_width_(platform.GetPenWidth()) {
  platform_.SetPenWidth(width);
}

ScopedPenWidth::~ScopedPenWidth() { platform_.pen_width_ = previous_width_; }

}  // namespace tutor
