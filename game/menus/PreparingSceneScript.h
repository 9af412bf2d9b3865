#pragma once
#include <cstdint>

#include "core/Ref.h"
#include "data/Tank.h"
#include "menus/TeamPreparation.h"

class ContractsMainMenu;
class EnemyTeamRow;

namespace engine {
class Label;
}

// The contract preparation panel: the chosen level, its reward and enemy count, the enemy team
// with pictures, and the three team slots. The play button hands the team, the level's enemies and
// the level to the battle.
class PreparingSceneScript : public TeamPreparation {
public:
    static constexpr const char* kCompleted = "COMPLETED";
    // The last contract pays nothing when won.
    static constexpr const char* kNoReward = "NO REWARD";

    // Copies of the level's enemy tanks.
    TankList enemies;
    // The reward shown; 0 once the level has been won.
    int32_t reward = 0;
    engine::Ref<engine::Label> rewarddisplay;
    engine::Ref<engine::Label> enemiesdisplay;
    engine::Ref<ContractsMainMenu> CMM;
    engine::Ref<engine::Label> LevelName;
    int32_t leveln = 0;
    // Each enemy's picture, name and tier.
    engine::Ref<EnemyTeamRow> enemyRow;

    // Opens the panel for a level with the team it remembers (the level grid's way in).
    void Open(int32_t reward_, const TankList& enemies_, int32_t levelno);
    // Opens or refreshes the panel for a level; enemies_ is copied, never kept.
    void Initialize(int32_t reward_, TankList enemies_, int32_t levelno);
    // Back to the region menu, chooser closed, slots emptied.
    void BackButton();
    // The play button.
    void StartGame();

protected:
    void Refresh() override { Initialize(reward, enemies, leveln); }
    TeamMemory::Mode Memory() const override { return TeamMemory::Mode::Contract; }
};
