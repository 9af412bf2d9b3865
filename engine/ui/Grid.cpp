/*
 * Places equal cells by an origin, a cell size and a gap; the two ways to build a grid differ in
 * whether the cell size is derived from the area or given.
 */
#include "ui/Grid.h"

namespace engine {

namespace {
// The span of count cells and the gaps between them.
float Span(int count, float cell, float gap) {
    // There is one gap fewer than cells: 3 cells of 100 with gap 10 span 320.
    return count > 0 ? static_cast<float>(count) * cell + static_cast<float>(count - 1) * gap : 0;
}
}  // namespace

// The reverse of Span: 3 columns in a width of 320 with gap 10 get (320 - 20) / 3 = 100 each. A
// count of zero gives size 0 instead of a division by zero.
Grid::Grid(RectF area, int columns, int rows, float gap)
    : origin_{area.x, area.y},
      cell_{columns > 0 ? (area.w - static_cast<float>(columns - 1) * gap) / static_cast<float>(columns) : 0,
            rows > 0 ? (area.h - static_cast<float>(rows - 1) * gap) / static_cast<float>(rows) : 0},
      gap_(gap) {}

Grid Grid::Centred(RectF area, int columns, int rows, Vec2 cell, float gap) {
    const float w = Span(columns, cell.x, gap), h = Span(rows, cell.y, gap);
    // A block larger than the area gets a negative offset and sticks out equally on both sides.
    return Grid({area.x + (area.w - w) / 2, area.y + (area.h - h) / 2}, cell, gap);
}

RectF Grid::Cell(int column, int row) const {
    return {origin_.x + static_cast<float>(column) * (cell_.x + gap_),
            origin_.y + static_cast<float>(row) * (cell_.y + gap_), cell_.x, cell_.y};
}

}  // namespace engine
