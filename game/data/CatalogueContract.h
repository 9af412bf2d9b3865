#pragma once
#include <cstdint>
#include <vector>

#include "data/CatalogueEnemy.h"

// One contract level as the catalogue describes it.
struct CatalogueContract {
    int32_t Level = 0;
    int32_t Reward = 0;
    bool unlocked = false;
    std::vector<CatalogueEnemy> enemies;
};
