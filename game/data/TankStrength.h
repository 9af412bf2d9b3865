#pragma once
#include <cstdint>

#include "data/Tank.h"

// How strong a tank counts when a team is weighed: its health, damage, armour and penetration
// summed, as conquest weighs an attacking team. The preparation panels pick the strongest tanks by it.
struct TankStrength {
    static int64_t Of(const Tank& tank) {
        return static_cast<int64_t>(tank.Health) + tank.Damage + tank.Armor + tank.Penetration;
    }
};
