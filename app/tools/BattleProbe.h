#pragma once
#include <vector>

#include "core/Component.h"
#include "core/Event.h"
#include "core/Ref.h"

class TankScript;

// The simulator's eyes inside one battle scene: counts the shots ordered, keeps every tank that
// took part and notes the game time at which the director declared the battle over. It reads the
// battle and never changes it.
class BattleProbe : public engine::Component {
public:
    int shots = 0;
    bool ended = false;
    // Fixed-step time at which the end was first seen (within one fixed step of the end).
    double endTime = 0;

    int PlayerTanksLost() const { return Lost(playerTanks_); }
    int ComputerTanksLost() const { return Lost(computerTanks_); }
    int PlayerTanksSeen() const { return static_cast<int>(playerTanks_.size()); }
    int ComputerTanksSeen() const { return static_cast<int>(computerTanks_.size()); }

    // Every fixed step: picks up tanks that joined the battle and checks for its end.
    void FixedUpdate() override;

private:
    static int Lost(const std::vector<engine::Ref<TankScript>>& tanks);
    void Watch(const std::vector<engine::Ref<TankScript>>& living, std::vector<engine::Ref<TankScript>>& seen);

    std::vector<engine::Ref<TankScript>> playerTanks_;
    std::vector<engine::Ref<TankScript>> computerTanks_;
    std::vector<engine::Connection> connections_;
};
