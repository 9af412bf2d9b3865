/*
 * Checks the clock that decides whose turn it is. Tanks reload while the clock runs; the first to
 * reach zero becomes ReadyTank and stops the clock, and GameResume ends the turn and starts it
 * again. The tests steer this through the reload times they hand over and watch ReadyTank,
 * TimeRunning and PlayerTurn. They also cover autoplay taking over a waiting turn, the clock after
 * the battle has ended, and whole battles replayed from a seed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/director/AutoPlayButton.h"
#include "game/battle/BattleWorld.h"

namespace {

using battle_test::BattleWorld;

class TurnClockTest : public ::testing::Test {
protected:
    // Player records in hand-off order (the last spawns first, into slot 0); computer tanks idle.
    void StartWith(const std::vector<float>& playerReloads, float enemyReload = 1000) {
        world.store->actualelevel = 1;
        for (float r : playerReloads) world.store->PlayerTanks.push_back(world.Record("p", 720, 90, 65, 75, r));
        for (int i = 0; i < 3; ++i) world.store->EnemyTanks.push_back(world.Record("e", 720, 90, 65, 75, enemyReload));
        world.Start();
        ASSERT_EQ(world.gm->PlayerTanks.size(), 3u);
        ASSERT_EQ(world.gm->AITanks.size(), 3u);
    }
    // Slot index of a player tank.
    int SlotOf(const TankScript* t) {
        // The slot is found by the object that occupies it, since a position in PlayerTanks need
        // not stay equal to the slot. The result is -1 when the tank holds no slot.
        for (size_t i = 0; i < world.gm->TransformsUP.size(); ++i) {
            if (world.gm->TransformsUP[i].UsedBy.get() == &t->gameObject()) return int(i);
        }
        return -1;
    }
    BattleWorld world;
};

TEST_F(TurnClockTest, TanksClaimTheTurnInReloadOrderAndTheClockStops) {
    // Slots 0, 1, 2 reload in 1, 1.5 and 2.5 seconds.
    StartWith({2.5f, 1.5f, 1.f});
    std::vector<int> claims;
    while (claims.size() < 4) {
        ASSERT_TRUE(world.RunUntil([&] { return bool(world.gm->ReadyTank); }, 5)) << "no tank claimed the turn";
        TankScript* ready = world.gm->ReadyTank.get();
        claims.push_back(SlotOf(ready));
        EXPECT_FALSE(world.gm->TimeRunning);
        EXPECT_TRUE(world.gm->PlayerTurn);
        EXPECT_TRUE(ready->tankReady->activeSelf()) << "the ready marker shows";
        // While the player chooses, nobody else reloads.
        std::vector<float> before;
        for (auto& t : world.gm->PlayerTanks) before.push_back(t->_ReloadTime);
        world.engine.RunFor(0.5f);
        for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(world.gm->PlayerTanks[i]->_ReloadTime, before[i]);
        EXPECT_EQ(world.gm->ReadyTank.get(), ready) << "the turn waits for the player";
        // GameResume stands in for the end of a shot. Without it the clock would stay stopped and
        // no further tank could claim a turn.
        world.gm->GameResume();  // as the shell would
        EXPECT_FALSE(ready->tankReady->activeSelf());
        EXPECT_TRUE(world.gm->TimeRunning);
        EXPECT_FALSE(world.gm->PlayerTurn);
    }
    // Only running time counts, so the half seconds spent waiting do not shift the order. Slot 0
    // claims at 1, starts its reload over and is ready again at 2, between slot 1 at 1.5 and slot
    // 2 at 2.5.
    EXPECT_EQ(claims, (std::vector<int>{0, 1, 0, 2})) << "ready at 1, 1.5, 2 and 2.5 seconds of running clock";
}

TEST_F(TurnClockTest, SecondTankReachingZeroInTheSameStepWaitsForTheNextRunningStep) {
    // Slots 0 and 1 both reload in 1 second, while slot 2, at 50, stays out of the way.
    StartWith({50, 1, 1});
    ASSERT_TRUE(world.RunUntil([&] { return bool(world.gm->ReadyTank); }, 3));
    TankScript* first = world.gm->ReadyTank.get();
    EXPECT_EQ(SlotOf(first), 0) << "the first in step order takes the turn";
    TankScript* second = nullptr;
    for (auto& t : world.gm->PlayerTanks) {
        if (SlotOf(t.get()) == 1) second = t.get();
    }
    ASSERT_NE(second, nullptr);
    EXPECT_LE(second->_ReloadTime, 0.f) << "it reached zero in the same step";
    // Although the second tank is already at zero, it must not take over while the first one's
    // turn is still open.
    world.engine.RunFor(1);
    EXPECT_EQ(world.gm->ReadyTank.get(), first);
    world.gm->GameResume();
    world.engine.RunFor(0.03f);  // at least one step of running clock
    EXPECT_EQ(world.gm->ReadyTank.get(), second);
    EXPECT_EQ(second->RTDisplayFill, 0.f) << "its bar is empty";
    EXPECT_EQ(second->_ReloadTime, 0.f);
}

TEST_F(TurnClockTest, AutoplayPlaysAWaitingPlayerTurnAtOnceAndStoppingItFinishesTheTurn) {
    StartWith({50, 50, 1});
    ASSERT_TRUE(world.RunUntil([&] { return bool(world.gm->ReadyTank); }, 3));
    TankScript* ready = world.gm->ReadyTank.get();
    for (auto& e : world.gm->AITanks) EXPECT_TRUE(e->TankSelectButton->activeSelf()) << "targets offered";
    int shots = 0;
    // Counts the shots ordered from the waiting tank, so the test can tell a turn that merely
    // waits from one that is played.
    auto conn = ready->ShotOrdered.Connect([&](uint8_t, int32_t, bool, const std::string&) { ++shots; });
    world.engine.RunFor(1);
    EXPECT_EQ(shots, 0);

    AutoPlayButton* button = nullptr;
    world.engine.Build([&] { button = &world.engine.CreateGameObject("AutoPlay").AddComponent<AutoPlayButton>(); });
    world.engine.RunFrames(1);
    EXPECT_EQ(button->shownColor, button->off);
    button->Press();
    EXPECT_TRUE(world.gm->AutoPlay());
    EXPECT_EQ(button->shownColor, button->on);
    EXPECT_EQ(shots, 1) << "the computer fires for the waiting tank at once";
    EXPECT_TRUE(world.gm->shooted);
    for (auto& e : world.gm->AITanks) EXPECT_FALSE(e->TankSelectButton->activeSelf());

    // Switching autoplay off must not strand a turn whose shot is already ordered: it runs to its
    // end, and the count stays at 1 because nothing is fired twice.
    button->Press();
    EXPECT_FALSE(world.gm->AutoPlay());
    EXPECT_EQ(button->shownColor, button->off);
    EXPECT_TRUE(world.RunUntil([&] { return !world.gm->ReadyTank; }, 8)) << "the computer-played turn still ends";
    EXPECT_EQ(shots, 1);
}

TEST_F(TurnClockTest, TimeStopDoesNothingOnceTheBattleEnded) {
    StartWith({50, 50, 50});
    world.gm->GameEnded = true;
    world.gm->ReadyTank = world.gm->PlayerTanks[0];
    world.gm->TimeStop(true);
    // TimeRunning stays true because the call is ignored, yet the reload below does not move. The
    // end of the battle therefore holds the tanks' clocks on its own, apart from this flag.
    EXPECT_TRUE(world.gm->TimeRunning);
    EXPECT_FALSE(world.gm->PlayerTurn);
    const float before = world.gm->PlayerTanks[1]->_ReloadTime;
    world.engine.RunFor(1);
    EXPECT_EQ(world.gm->PlayerTanks[1]->_ReloadTime, before) << "clocks stop with the battle";
}

// A whole contract battle under autoplay, from a seed, twice.
struct Outcome {
    bool ended, win;
    int32_t destroyed;
    int frames;
    bool operator==(const Outcome&) const = default;
};

Outcome PlayOut(uint64_t seed) {
    BattleWorld world;
    // The seed is set before Build, so draws made while the battle is set up and started repeat as
    // well.
    world.engine.random().Seed(seed);
    world.store->actualelevel = 1;
    world.store->SummerLevelStats.resize(30);
    for (int i = 0; i < 3; ++i) world.store->PlayerTanks.push_back(world.Record("p", 500, 120, 70, 70, 4, 95));
    // Four enemies for three slots leave one reserve, so a win has to count 4 kills.
    for (int i = 0; i < 4; ++i) world.store->EnemyTanks.push_back(world.Record("e", 400, 80, 60, 60, 5, 80));
    world.Build();
    world.engine.RunFrames(1);
    world.gm->AutoPlay(true);
    int frames = 0;
    world.RunUntil(
        [&] {
            // The condition counts its own calls, so two runs compare equal only if they also end
            // after the same number of checks.
            ++frames;
            return world.gm->GameEnded;
        },
        900);
    // A battle that is still running when the time limit is reached must not have opened the
    // panel.
    EXPECT_EQ(world.panel->timesOpened, world.gm->GameEnded ? 1 : 0);
    if (world.store->win) {
        EXPECT_TRUE(world.gm->AITanks.empty());
        EXPECT_EQ(world.store->destroyed, 4) << "every enemy, reserve included";
        EXPECT_EQ(world.panel->text, "CONTRACT COMPLETED");
    } else if (world.gm->GameEnded) {
        EXPECT_TRUE(world.gm->PlayerTanks.empty());
        EXPECT_EQ(world.panel->text, "CONTRACT FAILED");
    }
    return {world.gm->GameEnded, world.store->win, world.store->destroyed, frames};
}

TEST(WholeBattleTest, AutoplayContractEndsAndReplaysTheSameFromTheSameSeed) {
    const Outcome first = PlayOut(1234);
    EXPECT_TRUE(first.ended) << "the battle plays itself out";
    EXPECT_EQ(PlayOut(1234), first);
}

}  // namespace
