#pragma once
#include <cstdint>

// The lowest and highest value of each stat over the tank kinds of Prefabs; read by the shop's
// fill bars. The store carries them under these names.
struct StatBounds {
    int32_t hpmax = 0, hpmin = 0;
    int32_t dmgmax = 0, dmgmin = 0;
    int32_t precmax = 0, precmin = 0;
    int32_t penmax = 0, penmin = 0;
    int32_t armormax = 0, armormin = 0;
    float reloadmax = 0, reloadmin = 0;
};
