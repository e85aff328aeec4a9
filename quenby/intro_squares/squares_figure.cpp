#include "quenby/intro_squares/squares_figure.h"

#include <utility>
#include <vector>

#include "framework/figures/dimension_arc.h"
#include "framework/lesson/text_cursor.h"

namespace tutor::quenby {
namespace {

void DrawGrid(Screen& screen, const MetreGrid& grid) {
  for (int row = 0; row < MetreGrid::kCells; ++row) {
    for (int column = 0; column < MetreGrid::kCells; ++column) {
      screen.platform.PaintBox({.rect = {grid.At(column, row), grid.At(column + 1, row + 1)}});
    }
  }
}

// The square lies in the grid's bottom-right corner.
void DrawUprightSquare(Screen& screen, const MetreGrid& grid, int side) {
  constexpr int kEnd = MetreGrid::kCells;
  screen.platform.PaintBox(
      {.rect = {grid.At(kEnd - side, kEnd - side), grid.At(kEnd, kEnd)}, .fill = kPaleBlue});
  DrawGrid(screen, grid);
}

// The vertices are counted in cells.
void DrawTiltedSquare(Screen& screen, const MetreGrid& grid, std::vector<Point> vertices) {
  vertices.push_back(vertices.front());
  for (Point& vertex : vertices) {
    vertex = grid.At(vertex.x, vertex.y);
  }
  screen.platform.PaintPolyline({.points = std::move(vertices), .fill = kYellow});
  DrawGrid(screen, grid);
}

void MarkOneMetre(Screen& screen, Point to, ArcSide side, float dot_step) {
  DrawDimensionArc(screen, {.from = kGrid1.corner,
                            .to = to,
                            .side = side,
                            .dot_step = dot_step,
                            .dot_colour = kEmphasis,
                            .label = "1m"});
}

}  // namespace

void DrawSquaresFigure(Screen& screen) {
  TextCursor page = NewPage(screen, RectAt({0, 0}, {1320, 1800}));
  page.At(88, 200).Write(kEmphasis, "①").Tab(500).Write(kEmphasis, "②");
  DrawUprightSquare(screen, kGrid1, 2);
  MarkOneMetre(screen, kGrid1.At(1, 0), ArcSide::kLeft, 5);
  MarkOneMetre(screen, kGrid1.At(0, 1), ArcSide::kRight, 4);
  DrawTiltedSquare(screen, kGrid2, {{2, 1}, {3, 2}, {2, 3}, {1, 2}});

  page.At(890, 150).Write(kEmphasis, "③").Down(300).Write(kEmphasis, "④");
  DrawUprightSquare(screen, kGrid3, 3);
  DrawTiltedSquare(screen, kGrid4, {{0, 1}, {2, 0}, {3, 2}, {1, 3}});
}

}  // namespace tutor::quenby
