#pragma once
#include <cstdint>
#include <string>

#include "core/Vector.h"

// One territory of a new conquest map (conquest.json): its values, where it lies on the map and,
// relative to that, where the skirmish's attackers (f1..f3) and defenders (d1..d3) appear.
struct CatalogueTerritory {
    std::string tname;
    // The mother nation, which also holds it on a new map.
    std::string owner;
    int32_t tier = 2;
    int32_t health = 100;
    int32_t power = 0;
    int32_t maxpower = 0;
    engine::Vec2 position{};
    engine::Vec2 f1{}, f2{}, f3{};
    engine::Vec2 d1{}, d2{}, d3{};
};
