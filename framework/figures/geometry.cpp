#include "framework/figures/geometry.h"

namespace tutor {
namespace {

constexpr float kFootRadius = 2;

// In double precision the products are exact, so only parallel ways give 0.
double Cross(Point a, Point b) { return double{a.x} * b.y - double{a.y} * b.x; }

Point WayOrLevel(const Segment& line) { return line.from == line.to ? Point{1, 0} : line.Way(); }

}  // namespace

std::optional<LineEquation> EquationOf(const Segment& line) {
  const Point way = line.Way();
  if (way.x == 0) {
    return std::nullopt;
  }
  const float slope = way.y / way.x;
  return LineEquation{slope, line.from.y - slope * line.from.x};
}

Point FootOfPerpendicular(const Segment& line, Point point) {
  if (line.from.x == line.to.x) {
    return {line.from.x, point.y};
  }
  const Point leftward = line.Leftward();
  const Point away = point - line.from;
  return point - leftward * (away.x * leftward.x + away.y * leftward.y);
}

Point FootOfPerpendicular(Screen& screen, const Segment& line, Point point) {
  const Point foot = FootOfPerpendicular(line, point);
  DrawDot(screen, foot, kFootRadius, kPaper);
  return foot;
}

std::optional<Point> IntersectLines(const Segment& first, const Segment& second) {
  const Point first_way = WayOrLevel(first);
  const Point second_way = WayOrLevel(second);
  const double turn = Cross(first_way, second_way);
  if (turn == 0) {
    return std::nullopt;
  }
  const double share = Cross(second.from - first.from, second_way) / turn;
  return first.from + first_way * static_cast<float>(share);
}

std::optional<Point> PointOnLineAt(const Segment& line, Point given) {
  const std::optional<LineEquation> equation = EquationOf(line);
  if (!equation) {
    return Point{line.from.x, given.y};
  }
  if (given.y < 0 || equation->slope == 0) {
    return Point{given.x, equation->slope * given.x + equation->intercept};
  }
  if (given.x < 0) {
    return Point{(given.y - equation->intercept) / equation->slope, given.y};
  }
  return std::nullopt;
}

}  // namespace tutor
