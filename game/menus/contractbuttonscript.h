#pragma once
#include <cstdint>

#include "core/Component.h"
#include "core/Ref.h"
#include "data/Tank.h"

class ContractsMenuScript;

namespace engine {
class Label;
}

// One level button of the contract grid: its level number, or "LOCKED" and unusable.
class contractbuttonscript : public engine::Component {
public:
    static constexpr const char* kLocked = "LOCKED";

    engine::Ref<ContractsMenuScript> cms;
    engine::Ref<engine::Label> text;
    TankList enemies;
    int32_t Reward = 1000;
    int32_t level = 0;
    bool unlocked = false;

    void Initialize(int32_t _level, int32_t _reward, TankList _enemies, bool _unlocked);
    // The click: opens the preparation panel for this level.
    void InitializePreparingScene();
};
