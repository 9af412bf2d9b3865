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
    // The catalogue's skirmish points, drawn under the territory's badge and spread to give these
    // larger tanks room: a point stands at kSkirmishCentre + point x kSkirmishSpread from the
    // territory.
    static constexpr engine::Vec2 kSkirmishCentre{0, -150};
    static constexpr float kSkirmishSpread = 1.4f;
    static constexpr engine::Vec2 SkirmishPoint(engine::Vec2 point) {
        return kSkirmishCentre + point * kSkirmishSpread;
    }
};

}  // namespace content
