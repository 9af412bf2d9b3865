/*
 * Fills the shared Storage with the teams and level of a battle, then loads the battle scene. One
 * signed level number carries the kind of battle: above zero it is a contract, counted from 1, and
 * -1 to -3 are the siege difficulties. Both start functions end in the same Start, which builds
 * the team, hands it over and only then changes scene.
 */
#include "scenes/menu/QuickBattle.h"

#include <stdexcept>

#include "core/Engine.h"
#include "data/Catalogue.h"
#include "data/Storage.h"
#include "shell/LoadingSellect.h"

namespace content {

const std::vector<std::string>& QuickBattle::StartingTeamNames() {
    static const std::vector<std::string> names{"T-50", "Panzer III", "M24 Chaffe"};
    return names;
}

TankList QuickBattle::Team(const Storage& storage, engine::Engine& engine, const std::vector<std::string>& names) {
    TankList team;
    for (const std::string& name : names) {
        const TankKind* kind = storage.catalogue ? storage.catalogue->FindKind(name) : nullptr;
        // A missing catalogue ends here too, since kind is then null.
        if (!kind) throw std::invalid_argument("no tank kind \"" + name + "\" in the catalogue");
        team.push_back(Catalogue::MakeTank(*kind, engine.templates()));
    }
    return team;
}

void QuickBattle::HandOff(Storage& storage, int level, TankList team) {
    storage.EnemyTanks.clear();
    if (level > 0) {
        if (level > static_cast<int>(storage.SummerLevelStats.size())) {
            throw std::invalid_argument("there is no contract " + std::to_string(level));
        }
        // Contract 1 is entry 0. Each enemy is copied into a new Tank, so the battle's list does
        // not share Tank objects with the contract's own.
        for (const auto& enemy : storage.SummerLevelStats[static_cast<size_t>(level - 1)].enemies) {
            storage.EnemyTanks.push_back(std::make_shared<Tank>(*enemy));
        }
    } else if (level < -3) {
        throw std::invalid_argument("there is no siege difficulty " + std::to_string(level));
    }
    storage.PlayerTanks = std::move(team);
    storage.actualelevel = level;
    // The first-run tutorial does not exist yet, so a fresh profile goes straight to real battles.
    storage.Tutorial = false;
}

void QuickBattle::TutorialHandOff(Storage& storage, TankList team) {
    storage.PlayerTanks = std::move(team);
    storage.Tutorial = true;
}

namespace {

void Start(engine::Engine& engine, int level) {
    Storage* storage = Storage::instance;
    if (!storage) return;
    // Team is finished before HandOff runs, so an unknown tank name throws while Storage is still
    // untouched.
    QuickBattle::HandOff(*storage, level, QuickBattle::Team(*storage, engine, QuickBattle::StartingTeamNames()));
    LoadingSellect::Go(engine, SceneId::Battle, 0);
}

}  // namespace

void StartQuickContract(engine::Engine& engine, int level) {
    Start(engine, level);
}

void StartQuickSiege(engine::Engine& engine, int difficulty) {
    Start(engine, difficulty);
}

}  // namespace content
