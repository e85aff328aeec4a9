#pragma once

#include <optional>

#include "framework/figures/segment.h"
#include "framework/text/screen.h"

// Points on whole lines, each given by two of its points on the page.

namespace tutor {

// y = slope × x + intercept, with y growing downward.
struct LineEquation {
  float slope = 0;
  float intercept = 0;
};

// An upright line has none, and neither have two equal points.
std::optional<LineEquation> EquationOf(const Segment& line);

// The point of a line that is nearest to another point. Two equal points make an upright line.
Point FootOfPerpendicular(const Segment& line, Point point);
// The same, marked with a small disc in the colour of the paper.
Point FootOfPerpendicular(Screen& screen, const Segment& line, Point point);

// Parallel lines have no intersection. Here two equal points make a level line.
std::optional<Point> IntersectLines(const Segment& first, const Segment& second);

// Any negative coordinate, being off the page, marks the one that PointOnLineAt is to find.
constexpr float kSought = -1;

// Completes {x, kSought} or {kSought, y} to a point of the line. On a sloping line there is no
// result when neither is sought; an upright line always takes the y, and a level one the x.
std::optional<Point> PointOnLineAt(const Segment& line, Point given);

}  // namespace tutor
