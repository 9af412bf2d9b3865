#pragma once
#include "core/Vector.h"

namespace content {

// Sizes on the map, in map units (y up, the map's centre at the origin; the catalogue's map is
// the canvas's size, so at zoom 1 a map unit is a canvas unit and the map fills the screen).
struct ConquestMapLayout {
    // Sea shown round the map when zoomed out.
    static constexpr float kFrameMargin = 480;
    // A skirmish tank's picture: the hull is about 50 units long.
    static constexpr engine::Vec2 kTankArt{40, 80};
};

}  // namespace content
