#pragma once
#include <cstdint>

#include "data/Tank.h"

// One contract level: its number, first-win reward, enemy team and unlock flag.
struct Contract {
    // Its index in the contract list + 1; so the contract at index Level is the next one.
    int32_t Level = 0;
    int32_t Reward = 0;
    // Battle preparation hands copies of these to the battle, which takes them from the end.
    TankList enemies;
    // Contract k + 1 unlocked also means contract k was won at least once.
    bool unlocked = false;
};
