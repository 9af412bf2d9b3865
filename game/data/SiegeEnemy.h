#pragma once
#include <cstdint>
#include <memory>

#include "data/Tank.h"

// One entry of the siege pool; the siege draws entries whose Power lies in a rising window.
struct SiegeEnemy {
    std::shared_ptr<Tank> tank;
    int32_t Power = 0;
};
