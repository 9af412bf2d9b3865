#pragma once
#include <string>
#include <vector>

#include "data/Tank.h"

class Storage;

namespace engine {
class Engine;
}

namespace content {

// A battle set up without the menus (the balance simulator, benches, tests): a team of named
// kinds handed over the way the preparation panels hand theirs (PlayerTanks, EnemyTanks,
// actualelevel).
class BattleHandOff {
public:
    // The three nations' starting tanks, one of each, fresh records.
    static const std::vector<std::string>& StartingTeamNames();
    // Fresh records of the named kinds; a name the catalogue lacks throws std::invalid_argument.
    static TankList Team(const Storage& storage, engine::Engine& engine, const std::vector<std::string>& names);
    // Writes the hand-off for contract level (1..30) or a siege (-1 easy, -2 medium, -3 hard).
    // A level outside the contract list throws std::invalid_argument.
    static void HandOff(Storage& storage, int level, TankList team);
    // Writes the tutorial's hand-off as the first-run flow does: the team and the Tutorial flag;
    // the tutorial battle brings its own enemies, so neither they nor the level are written.
    static void TutorialHandOff(Storage& storage, TankList team);
};

}  // namespace content
