#pragma once

namespace tutor {

// A place on the page, or the way from one place to another: pixels, with y growing downward.
struct Point {
  float x = 0;
  float y = 0;

  friend constexpr bool operator==(Point, Point) = default;
  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
};

struct Size {
  float width = 0;
  float height = 0;
};

// An upright rectangle, by two opposite corners.
struct Rect {
  Point from;
  Point to;

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

constexpr Rect RectAt(Point corner, Size size) {
  return {corner, corner + Point{size.width, size.height}};
}

// What a window always shows, scaled down if need be. Paint outside it is lost.
constexpr Size kVisiblePage{1344, 700};

}  // namespace tutor
