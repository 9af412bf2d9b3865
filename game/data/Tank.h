#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Template;
}

// One tank of the catalogue or of the garage. Always held through std::shared_ptr<Tank>: every
// holder sees the same record. The copy constructor shares the six cost lists with its source.
class Tank {
public:
    using CostList = std::shared_ptr<std::vector<int32_t>>;

    // Price 5000, reward 100, upgrade levels 1, six new empty cost lists, everything else empty.
    Tank();
    // Stats, levels and perk slots by value; cost lists and templates shared with tonk.
    Tank(const Tank& tonk);
    // A second record is made with the copy constructor, never by assigning over an existing one.
    Tank& operator=(const Tank&) = delete;
    ~Tank() = default;

    bool IsPremium = false;
    const engine::Template* model = nullptr;
    const engine::Template* dead = nullptr;
    std::string name;
    int32_t tier = 0;
    std::string country;
    // Empty marks a placeholder: no tank chosen for the slot.
    const engine::Template* prefabUP = nullptr;
    const engine::Template* prefabDown = nullptr;

    int32_t Health = 0;
    int32_t Damage = 0;
    int32_t Precision = 0;
    int32_t Armor = 0;
    float ReloadTime = 0;
    int32_t Penetration = 0;

    std::string perk1;
    std::string perk2;
    std::string passiveperk;

    int32_t Price = 5000;
    int32_t RewardForDestroy = 100;

    int32_t h_upgrade_level = 1;
    int32_t d_upgrade_level = 1;
    int32_t p_upgrade_level = 1;
    int32_t a_upgrade_level = 1;
    int32_t r_upgrade_level = 1;
    int32_t aim_upgrade_level = 1;

    CostList h_upgrade_cost;
    CostList d_upgrade_cost;
    CostList p_upgrade_cost;
    CostList a_upgrade_cost;
    CostList r_upgrade_cost;
    CostList aim_upgrade_cost;
};

// The lists of tanks the store, the contracts and the battle pass around.
using TankList = std::vector<std::shared_ptr<Tank>>;
