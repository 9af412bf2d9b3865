#pragma once
#include <cstdint>
#include <string>

#include "core/Component.h"
#include "core/Ref.h"
#include "data/Tank.h"
#include "menus/ContractLadder.h"

class ContractsMenuScript;

namespace engine {
class Label;
}

// One level button of the contract grid: its level number, or "LOCKED" and unusable; under it
// where the player stands on that level (won, next) and what its first win pays.
class contractbuttonscript : public engine::Component {
public:
    static constexpr const char* kLocked = "LOCKED";

    engine::Ref<ContractsMenuScript> cms;
    engine::Ref<engine::Label> text;
    TankList enemies;
    int32_t Reward = 1000;
    int32_t level = 0;
    bool unlocked = false;
    // "✓ WON" or "NEXT", and the reward still to be won; dimmed on a locked level.
    engine::Ref<engine::Label> mark;
    engine::Ref<engine::Label> rewardText;
    ContractLadder::Mark ladderMark = ContractLadder::Mark::Locked;

    void Initialize(int32_t _level, int32_t _reward, TankList _enemies, bool _unlocked);
    // Shows where the player stands on this level; the next level to play is the lit button.
    void Mark(ContractLadder::Mark m, const std::string& reward);
    // The click: opens the preparation panel for this level.
    void InitializePreparingScene();
};
