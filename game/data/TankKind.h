#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/PerkTable.h"
#include "data/TemplateStats.h"

// One tank kind as the catalogue describes it: the source of its records and battle templates.
struct TankKind {
    std::string name;
    std::string country;
    int32_t tier = 1;
    // "light", "medium", "heavy" or "td"; picks the hull and turret shapes.
    std::string tankClass;
    // Listed in the premium catalogue (and so not in Prefabs).
    bool premium = false;
    // The ordinary set of the premium kind just before it in the catalogue: the same tank under the
    // same name, as the shop sells it (in Prefabs), with its own numbers and battle templates.
    bool ordinarySet = false;

    TemplateStats stats;
    int32_t Price = 0;
    int32_t RewardForDestroy = 0;
    std::string perk1{PerkTable::None};
    std::string perk2{PerkTable::None};
    std::string passiveperk{PerkTable::None};

    // Five entries each; entry L prices the step from level L to L + 1 (entry 0 is never charged).
    std::vector<int32_t> h_upgrade_cost;
    std::vector<int32_t> d_upgrade_cost;
    std::vector<int32_t> p_upgrade_cost;
    std::vector<int32_t> a_upgrade_cost;
    std::vector<int32_t> r_upgrade_cost;
    std::vector<int32_t> aim_upgrade_cost;

    // Sprite names of the hull and the turret.
    std::string hull;
    std::string turret;
    // Template names: battle templates per side, the display model and the wreck.
    std::string prefabUP;
    std::string prefabDown;
    std::string model;
    std::string dead;
};
