#pragma once

#include "framework/figures/angle_label.h"
#include "framework/figures/segment.h"

// The marks that tell which angles and sides of a figure are right, equal or parallel. All are
// drawn with the pen in force. Marks come in rows of one to six; any other count gives one.

namespace tutor {

struct RightAngleMark {
  Angle angle;
  float side = 0;
  Colour colour = kBody;
};

// Two strokes, parallel to the arms, that close a square with the vertex.
void DrawRightAngleMark(Screen& screen, const RightAngleMark& mark);

struct AngleMark {
  Angle angle;
  float radius = 0;  // Of the sector, and where the label starts. Arcs lie 8, 16, … pixels within.
  int arcs = 1;      // With 0 or less the mark is a filled sector.
  Colour colour = kBody;
  Colour sector_outline = kBody;
  FigureLabel label;
};

// Leaves out the arcs for which the radius has no room. Returns the place behind the label.
Point DrawAngleMark(Screen& screen, const AngleMark& mark);

// The ratio of a segment's two parts, counted from its start.
struct DividingRatio {
  float first = 1;
  float second = 1;
};

struct Chevrons {
  Segment segment;
  DividingRatio ratio;  // The row begins just past the point that divides the segment so.
  float length = 0;
  int count = 1;
  Colour colour = kBody;
};

// Arrow heads 16 pixels apart that point to the segment's end. A segment of no length and a ratio
// whose parts add up to 0 raise a RuntimeError.
void DrawChevrons(Screen& screen, const Chevrons& chevrons);

struct TickMarks {
  Segment segment;
  float offset = 0;   // The first tick lies this far and one spacing past the midpoint.
  float spacing = 0;  // 0 and more than 30 mean 8. A negative one leads towards the start.
  float reach = 0;    // To either side of the segment.
  int count = 1;
  Colour colour = kBody;
};

// Short strokes across a segment. One of no length raises a RuntimeError.
void DrawTickMarks(Screen& screen, const TickMarks& ticks);

}  // namespace tutor
