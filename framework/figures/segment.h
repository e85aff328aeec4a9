#pragma once

#include "platform/coordinates.h"

namespace tutor {

// The way from one point to another, or the whole line through them.
struct Segment {
  Point from;
  Point to;

  constexpr Point Way() const { return to - from; }
  constexpr Point Midpoint() const { return (from + to) * 0.5F; }

  // One pixel towards the end. A segment of no length raises a RuntimeError.
  Point Along() const;
  // One pixel to the left of that way, as seen on the screen.
  Point Leftward() const;
};

// A point of the ellipse that has the segment as one axis and reaches `height` pixels to either
// side. 0° is the segment's end, 90° the apex on its left, 180° its start and 270° the apex on its
// right.
Point ArcPoint(const Segment& segment, float height, float degrees);

}  // namespace tutor
