#include "framework/figures/coordinate_plane.h"

#include <cmath>
#include <string>
#include <utility>

#include "framework/arithmetic/number_text.h"

namespace tutor {
namespace {

constexpr Point kUsualCorner{640, 180};
constexpr int kAxisPen = 4;
constexpr Magnification kNumberShape{2, 1};
constexpr float kDecimalDrop = 4;  // Decimal values stand this much lower than counts of cells.

CoordinatePlane PlacePlane(const PlaneLayout& layout) {
  const Axis x = layout.x.WithSoundScale();
  const Axis y = layout.y.WithSoundScale();
  const Point corner = layout.corner == Point{} ? kUsualCorner : layout.corner;
  const Point origin = corner + Point{-x.InCells().from, y.InCells().to} * layout.cell;
  const Point far_corner = origin + Point{x.InCells().to, -y.InCells().from} * layout.cell;
  return {.frame = {.bounds = {corner, far_corner}, .origin = origin, .cell = layout.cell},
          .x = x,
          .y = y,
          .number_size = layout.cell < 40 ? 26 : 30};
}

// Where a number of so many characters goes: centred under a line, or ending left of one.
using NumberPlace = Point (*)(const CoordinatePlane& plane, float cells, std::size_t length);

Point UnderXAxis(const CoordinatePlane& plane, float cells, std::size_t length) {
  return plane.frame.At(cells, 0) - Point{plane.number_size * (length / 2.0F), 0};
}

Point BesideYAxis(const CoordinatePlane& plane, float cells, std::size_t length) {
  const float size = plane.number_size;
  return plane.frame.At(0, cells) - Point{size * length, size / 2 + 4};
}

void PaintNumber(Platform& platform, Point at, std::string text) {
  platform.PaintText({at, kNumberShape, kBody, std::move(text)});
}

void DrawThinLines(Platform& platform, const CoordinatePlane& plane) {
  const ScopedPenWidth pen(platform, kThinLinePen);
  FigureFrame shifted = plane.frame;
  shifted.origin = shifted.origin - Point{0.5F, 0.5F};
  for (const float cells : plane.x.AllLines()) {
    platform.PaintLine(shifted.UprightLine(cells, kBody));
  }
  for (const float cells : plane.y.AllLines()) {
    platform.PaintLine(shifted.LevelLine(cells, kBody));
  }
}

void DrawThickLines(Platform& platform, const CoordinatePlane& plane, bool numbered) {
  const ScopedPenWidth pen(platform, kThickLinePen);
  const auto number = [&](float cells, NumberPlace place) {
    if (numbered && cells != 0) {
      const std::string text = NumberText(cells);
      PaintNumber(platform, place(plane, cells, text.size()), text);
    }
  };
  for (const float cells : plane.x.ThickLines()) {
    platform.PaintLine(plane.frame.UprightLine(cells, kGrey));
    number(cells, UnderXAxis);
  }
  for (const float cells : plane.y.ThickLines()) {
    platform.PaintLine(plane.frame.LevelLine(cells, kGrey));
    number(cells, BesideYAxis);
  }
}

void DrawAxes(Platform& platform, const FigureFrame& frame) {
  const ScopedPenWidth pen(platform, kAxisPen);
  platform.PaintLine(frame.UprightLine(0, kBody));
  platform.PaintLine(frame.LevelLine(0, kBody));
}

void NameAxes(Platform& platform, const CoordinatePlane& plane) {
  const Point origin = plane.frame.origin;
  const Rect& bounds = plane.frame.bounds;
  const float size = plane.number_size;
  const float italic_size = 0.8F * size;

  platform.SetFontBold(true);
  platform.SetFontFace(Face::kSerif);
  platform.SetFontSize(static_cast<int>(std::lround(italic_size)));
  platform.SetFontItalic(true);
  platform.PaintText({{bounds.to.x - italic_size, origin.y - 1.5F * size}, {3, 2}, kBody, "x"});

  platform.SetFontFace(Face::kGothic);
  platform.SetFontSize(plane.number_size);
  platform.SetFontItalic(false);
  PaintNumber(platform, {origin.x - size, origin.y}, "0");
  PaintNumber(platform, {origin.x, bounds.from.y - size / 2}, "y");
  platform.SetFontBold(false);
}

// The point takes no room of its own: it is laid over the joint of the digits.
void DrawDecimals(Platform& platform, const CoordinatePlane& plane, const Axis& axis,
                  NumberPlace place) {
  for (const float cells : axis.ThickLines()) {
    if (cells == 0) {
      continue;
    }
    const float tenths = axis.TenthsIn(std::abs(cells));
    const float last_digit = std::fmod(tenths, 10.0F);
    const std::string whole = (cells < 0 ? "-" : "") + NumberText(std::floor(tenths / 10));
    const std::string digits = last_digit == 0 ? whole : whole + NumberText(last_digit);
    const Point at = place(plane, cells, digits.size()) + Point{0, kDecimalDrop};
    PaintNumber(platform, at, digits);
    if (last_digit != 0) {
      PaintNumber(platform, at + Point{plane.number_size * whole.size() - 6.0F, 4}, ".");
    }
  }
}

}  // namespace

CoordinatePlane DrawCoordinatePlane(Screen& screen, const PlaneLayout& layout) {
  Platform& platform = screen.platform;
  const CoordinatePlane plane = PlacePlane(layout);
  platform.SetFontSize(plane.number_size);
  if (layout.ruling != Ruling::kAxesOnly) {
    DrawThinLines(platform, plane);
    DrawThickLines(platform, plane, layout.ruling == Ruling::kNumbered);
  }
  DrawAxes(platform, plane.frame);
  NameAxes(platform, plane);
  platform.SetFontSize(kStandardFontSize);
  return plane;
}

void DrawDecimalAxisLabels(Screen& screen, const CoordinatePlane& plane) {
  screen.platform.SetFontSize(plane.number_size);
  DrawDecimals(screen.platform, plane, plane.x, UnderXAxis);
  DrawDecimals(screen.platform, plane, plane.y, BesideYAxis);
  screen.platform.SetFontSize(kStandardFontSize);
}

}  // namespace tutor
