#pragma once
#include <array>
#include <vector>

#include "core/Vector.h"

namespace content {

// Where the map's pieces stand, in map units (y up, the map's centre at the origin; at zoom 1 a
// map unit is a canvas unit, so the map fills the portrait screen).
struct ConquestMapLayout {
    static constexpr engine::Vec2 kMapSize{1080, 1920};
    // Sea shown round the map when zoomed out.
    static constexpr float kFrameMargin = 480;
    // A skirmish tank's picture (the hull is about 40 units long) and the spacing of the two
    // lines of three: close enough that every shell lands within two seconds of flight.
    static constexpr engine::Vec2 kTankArt{32, 64};
    static constexpr float kTankSpacing = 56, kLineGap = 80;
    // The skirmish stands this far below the territory's badge.
    static constexpr float kSkirmishDrop = 150;

    struct Points {
        std::array<engine::Vec2, 3> attackers;  // f1, f2, f3
        std::array<engine::Vec2, 3> defenders;  // d1, d2, d3
    };
    // The six spawn points round a skirmish's centre, relative to it. Each defender faces the
    // attacker it shoots and the attackers shoot across, so every shell meets its own target
    // first: D1 -> A3, D2 -> A1, D3 -> A2 straight down, A1 -> D1, A2 -> D2, A3 -> D3 slanting.
    static Points SkirmishPoints();
};

}  // namespace content
