#pragma once
#include "core/Vector.h"
#include "render/Renderer.h"
#include "ui/UiStyle.h"

namespace engine {

// Cells in columns and rows a gap apart: equal cells that fill an area, or cells of a fixed size
// in a block centred in it.
class Grid {
public:
    Grid(RectF area, int columns, int rows, float gap = UiStyle::kGrid);
    static Grid Centred(RectF area, int columns, int rows, Vec2 cell, float gap = UiStyle::kGrid);

    // Column and row count from 0 at the top-left.
    RectF Cell(int column, int row) const;
    Vec2 cellSize() const { return cell_; }

private:
    Grid(Vec2 origin, Vec2 cell, float gap) : origin_(origin), cell_(cell), gap_(gap) {}

    Vec2 origin_;
    Vec2 cell_;
    float gap_;
};

}  // namespace engine
