/*
 * Puts a battle's team, enemies and level into Storage without going through the menus. Names
 * become fresh tanks by way of the catalogue, and the finished team is then moved into Storage
 * with a contract's enemies or with none. Bad names and levels throw before anything is written,
 * so a failed call leaves the earlier hand-off standing.
 */
#include "scenes/battle/BattleHandOff.h"

#include <stdexcept>

#include "core/Engine.h"
#include "data/Catalogue.h"
#include "data/Storage.h"

namespace content {

const std::vector<std::string>& BattleHandOff::StartingTeamNames() {
    static const std::vector<std::string> names{"T-50", "Panzer III", "M24 Chaffe"};
    return names;
}

TankList BattleHandOff::Team(const Storage& storage, engine::Engine& engine, const std::vector<std::string>& names) {
    TankList team;
    for (const std::string& name : names) {
        const TankKind* kind = storage.catalogue ? storage.catalogue->FindKind(name) : nullptr;
        if (!kind) throw std::invalid_argument("no tank kind \"" + name + "\" in the catalogue");
        team.push_back(Catalogue::MakeTank(*kind, engine.templates()));
    }
    return team;
}

void BattleHandOff::HandOff(Storage& storage, int level, TankList team) {
    TankList enemies;
    if (level > 0) {
        if (level > static_cast<int>(storage.SummerLevelStats.size())) {
            throw std::invalid_argument("there is no contract " + std::to_string(level));
        }
        // Contracts count from 1 and the list from 0, so contract 1 reads entry 0. Each enemy is
        // copied into a new Tank, so the battle does not play with the contract's own record.
        for (const auto& enemy : storage.SummerLevelStats[static_cast<size_t>(level - 1)].enemies) {
            enemies.push_back(std::make_shared<Tank>(*enemy));
        }
    } else if (level < -3) {
        throw std::invalid_argument("there is no siege difficulty " + std::to_string(level));
    }
    // A siege's enemies come from the pool: the list handed over stays empty.
    storage.StartBattle(std::move(team), std::move(enemies), level);
    // A battle handed over here is a real one, never the first-run tutorial.
    storage.FinishFirstRun();
}

void BattleHandOff::TutorialHandOff(Storage& storage, TankList team) {
    storage.StartTutorialBattle(std::move(team));
    storage.ReopenFirstRun();
}

}  // namespace content
