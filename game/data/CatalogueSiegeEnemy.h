#pragma once
#include <cstdint>
#include <string>

// One entry of the siege pool as the catalogue describes it.
struct CatalogueSiegeEnemy {
    std::string tank;
    int32_t Power = 0;
};
