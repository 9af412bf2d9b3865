#pragma once
#include <cstdint>
#include <string_view>

#include "core/Color.h"

// How a territory's health and power read on the map and on the territory panel: the health
// colour by band and the power class with its colour.
struct TerritoryLook {
    engine::Color healthhigh;
    engine::Color healthmedium;
    engine::Color healthlow;

    // 71 and more: high; 46..70: medium; 1..45: low. At 0 or below the colour stays as it was,
    // so the answer is `current`.
    engine::Color HealthColor(int32_t health, engine::Color current) const;
    // "WEAK" up to 99999, "MEDIUM" up to 199999, "STRONG" above.
    static std::string_view PowerClass(int32_t power);
    engine::Color PowerColor(int32_t power) const;
    // "I" to "IV" for tiers 1 to 4; null for any other tier.
    static const char* TierNumeral(int32_t tier);
};
