#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleSimulator.h"
#include "core/Engine.h"
#include "data/Storage.h"
#include "physics/PhysicsWorld.h"
#include "scenes/battle/BattleHandOff.h"

namespace {

using tools::BattleResult;
using tools::BattleSimulator;

const std::vector<std::string> kTier4{"IS-3", "Tiger II", "M26 Pershing"};

int EnemiesOf(BattleSimulator& sim, int level) {
    return static_cast<int>(sim.storage().SummerLevelStats[static_cast<size_t>(level - 1)].enemies.size());
}

// What any finished battle must look like, whoever won.
void ExpectConsistent(BattleSimulator& sim, int level, size_t teamSize, const BattleResult& r,
                      const std::string& what) {
    ASSERT_TRUE(r.ended) << what;
    EXPECT_GT(r.seconds, 0) << what;
    EXPECT_GT(r.shots, 0) << what;
    EXPECT_EQ(r.kills, r.computerTanksLost) << what << ": the store's count and the tanks gone agree";
    if (level < 0) {
        EXPECT_FALSE(r.win) << what << ": a siege only ends when the team is lost";
        EXPECT_EQ(r.playerTanksLost, static_cast<int>(teamSize)) << what;
    } else if (r.win) {
        EXPECT_EQ(r.kills, EnemiesOf(sim, level)) << what << ": a won contract destroys the whole enemy team";
        EXPECT_LT(r.playerTanksLost, static_cast<int>(teamSize)) << what;
    } else {
        EXPECT_EQ(r.playerTanksLost, static_cast<int>(teamSize)) << what;
        EXPECT_LT(r.kills, EnemiesOf(sim, level)) << what;
    }
}

struct Scripted {
    std::string name;
    int level;
    std::vector<std::string> team;
    uint64_t seed;
    bool win;
    int kills;
};

// Seeded battles on the real scene under autoplay: the winner and the kills are the ones these
// seeds give; a change to any battle rule, to the catalogue's stats, or to anything in the battle
// scene that draws from the game's random numbers (the scenery does) shows up here.
TEST(WholeBattle, SeededBattlesEndAsScriptedAndReplayTheSame) {
    const std::vector<Scripted> cases{
        {"starting team, contract 1", 1, content::BattleHandOff::StartingTeamNames(), 5, true, 3},
        {"starting team, contract 30", 30, content::BattleHandOff::StartingTeamNames(), 5, false, 0},
        {"tier 4 team, contract 30", 30, kTier4, 9, false, 1},
        {"starting team, easy siege", -1, content::BattleHandOff::StartingTeamNames(), 5, false, 1},
    };
    for (const Scripted& c : cases) {
        BattleResult first;
        {
            BattleSimulator sim(c.seed);
            first = sim.Play(c.level, c.team);
            ExpectConsistent(sim, c.level, c.team.size(), first, c.name);
        }
        EXPECT_EQ(first.win, c.win) << c.name;
        EXPECT_EQ(first.kills, c.kills) << c.name;

        BattleSimulator replay(c.seed);
        const BattleResult again = replay.Play(c.level, c.team);
        EXPECT_EQ(again, first) << c.name << ": the same seed plays the same battle";
        EXPECT_EQ(again.seconds, first.seconds) << c.name;
        EXPECT_EQ(again.shots, first.shots) << c.name;
    }
}

// The simulator leaves out what only a screen or a speaker needs (tap areas, track marks, scenery
// that touches nothing, the sounds); the battles must not notice: each plays exactly as it does
// with all of it there.
TEST(WholeBattle, ABattleNobodyWatchesPlaysAsAWatchedOne) {
    const auto& team = content::BattleHandOff::StartingTeamNames();
    // One simulator at a time: a process has one profile store.
    auto play = [&](bool watched) {
        BattleSimulator sim(7, BattleSimulator::kDefaultTimeCap, watched);
        std::vector<BattleResult> results;
        for (int level : {1, 10, 30, -3}) {
            for (int64_t index : {0, 1}) results.push_back(sim.PlayBattle(index, level, team));
        }
        EXPECT_EQ(sim.errorsLogged(), 0);
        return results;
    };
    const std::vector<BattleResult> unwatched = play(false);
    const std::vector<BattleResult> watched = play(true);
    ASSERT_EQ(unwatched.size(), watched.size());
    for (size_t i = 0; i < unwatched.size(); ++i) {
        EXPECT_TRUE(unwatched[i].ended) << i;
        EXPECT_EQ(unwatched[i], watched[i]) << "battle " << i;
        EXPECT_EQ(unwatched[i].seconds, watched[i].seconds) << "battle " << i;
    }
}

// Battles one after another on one engine: each gets its own hand-off, nothing of the battle
// before (a shell in flight, a reserve, the kill count) leaks into the next, and the store is
// settled in between.
TEST(WholeBattle, BattlesInARowKeepToTheirOwnHandOff) {
    BattleSimulator sim(21);
    const auto& team = content::BattleHandOff::StartingTeamNames();
    for (int level : {4, 1, 12, 4, 30, 2}) {
        const BattleResult r = sim.Play(level, team);
        ExpectConsistent(sim, level, team.size(), r, "contract " + std::to_string(level));
        Storage& st = sim.storage();
        EXPECT_TRUE(st.EnemyTanks.empty());
        EXPECT_TRUE(st.PlayerTanks.empty());
        EXPECT_EQ(st.destroyed, 0);
        EXPECT_EQ(st.earned, 0);
        EXPECT_EQ(st.actualelevel, 0);
    }
    EXPECT_EQ(sim.errorsLogged(), 0);
}

// A battle that cannot end (nobody on the other side ever arrives) is cut at the time cap and
// reported; nothing of it (objects, shells, routines, bodies) stays behind, and the next battle,
// given the time a real one needs, ends.
TEST(WholeBattle, StuckBattleIsCutAtTheCap) {
    BattleSimulator sim(3, 60);
    Storage& st = sim.storage();
    engine::Engine& e = sim.engine();
    auto& enemies = st.SummerLevelStats[0].enemies;
    const auto kept = enemies;
    enemies.clear();
    const BattleResult stuck = sim.Play(1, content::BattleHandOff::StartingTeamNames());
    EXPECT_FALSE(stuck.ended);
    EXPECT_FALSE(stuck.win);
    EXPECT_NEAR(stuck.seconds, 60, 0.5);
    EXPECT_EQ(stuck.kills, 0);
    EXPECT_EQ(stuck.shots, 0) << "with nobody to shoot at every turn is passed";

    EXPECT_TRUE(e.scenes().GetActiveScene().objects().empty());
    const size_t services = e.scenes().keptScene().objects().size();
    EXPECT_EQ(e.physics().bodyCount(), 0u);
    EXPECT_EQ(e.routines().activeCount(), 0u);
    EXPECT_TRUE(st.PlayerTanks.empty());
    EXPECT_EQ(st.actualelevel, 0);

    // A contract 1 battle takes two to three minutes of game time, more than the stuck one's cap.
    enemies = kept;
    sim.SetTimeCap(BattleSimulator::kDefaultTimeCap);
    const BattleResult next = sim.Play(1, content::BattleHandOff::StartingTeamNames());
    ExpectConsistent(sim, 1, 3, next, "the battle after the stuck one");
    EXPECT_EQ(e.scenes().keptScene().objects().size(), services);
    EXPECT_EQ(sim.errorsLogged(), 0);
}

}  // namespace
