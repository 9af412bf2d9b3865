/*
 * Follows one battle from its fixed steps: each step adds newly seen tanks to the two lists and
 * subscribes to their shots, until the director reports the end. Losses are worked out from those
 * lists when asked.
 */
#include "BattleProbe.h"

#include <algorithm>

#include "battle/director/GameManager.h"
#include "battle/tank/TankScript.h"
#include "core/Engine.h"

void BattleProbe::FixedUpdate() {
    GameManager* gm = GameManager::instance;
    if (!gm || ended) return;
    // Done before the end check, so tanks that join in the final step are still recorded.
    Watch(gm->PlayerTanks, playerTanks_);
    Watch(gm->AITanks, computerTanks_);
    if (gm->GameEnded) {
        ended = true;
        endTime = engine().time().fixedTime();
    }
}

void BattleProbe::Watch(const std::vector<engine::Ref<TankScript>>& living,
                        std::vector<engine::Ref<TankScript>>& seen) {
    for (const auto& ref : living) {
        TankScript* tank = ref.get();
        // Skipping known tanks also keeps each to one subscription; a second would count its shots
        // twice.
        if (!tank) continue;
        // A destroyed tank reads empty, so an address used again cannot pass for an old tank.
        if (std::any_of(seen.begin(), seen.end(), [tank](const auto& s) { return s.get() == tank; })) continue;
        seen.emplace_back(tank);
        connections_.push_back(
            tank->ShotOrdered.Connect([this](uint8_t, int32_t, bool, const std::string&) { ++shots; }));
    }
}

int BattleProbe::Lost(const std::vector<engine::Ref<TankScript>>& tanks) {
    return static_cast<int>(std::count_if(tanks.begin(), tanks.end(), [](const engine::Ref<TankScript>& t) {
        return !t || t->destroyedReported() || t->destroyRequested();
    }));
}
