#pragma once
#include <vector>

#include "render/Renderer.h"

namespace engine {

// The order the keyboard focus walks a panel's widgets in, on their rects alone.
class FocusOrder {
public:
    enum class Direction { Up, Down, Left, Right };

    // Indices of the rects in reading order: rows top to bottom, each left to right. A rect that
    // overlaps the row's first (topmost) one by half its height or more shares its row, so a row
    // of buttons of uneven heights reads as one.
    static std::vector<size_t> Reading(const std::vector<RectF>& rects);
    // The rect nearest to rects[from] in the direction, favouring ones in line with it (sharing its
    // row or column) over closer ones off to the side; -1 when none lies that way.
    static int Nearest(const std::vector<RectF>& rects, size_t from, Direction direction);
};

}  // namespace engine
