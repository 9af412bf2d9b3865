/*
 * Checks how a battle ends: what the end panel shows, what the store pays out and which level
 * opens. Fresh builds a battle at a chosen ladder level with fixed earnings, and the tests then
 * call EndGame or BackButton on the director. The panel receives its figures at that moment, while
 * the money moves only when the store settles, so the two are checked separately. One test starts
 * real teams instead, because it needs an enemy to destroy after the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/BattleSettlement.h"
#include "game/battle/BattleWorld.h"
#include "shell/LoadingSellect.h"

namespace {

using battle_test::BattleWorld;

// One ending: the level and whether the next one is already open, then what the panel, the
// settlement and the store's win flag must show.
struct EndCase {
    const char* name;
    int32_t level;
    bool win;
    bool nextUnlocked;
    const char* text;
    BattleOutcome outcome;
    int32_t settled;  // what settling then adds, without video or bonus; earned is 500
    int32_t panelReward;
    bool winFlag;
};

class SettlementTest : public ::testing::Test {
protected:
    // A started battle with nothing handed over; the ladder pays 100 x Level.
    void Fresh(int32_t level, bool nextUnlocked, bool tutorial = false) {
        // The old world is destroyed before the next is built, so two stores never exist side by
        // side.
        w.reset();
        w = std::make_unique<BattleWorld>();
        auto& st = *w->store;
        st.SummerLevelStats.resize(30);
        for (int i = 0; i < 30; ++i) {
            st.SummerLevelStats[size_t(i)].Level = i + 1;
            st.SummerLevelStats[size_t(i)].Reward = 100 * (i + 1);
            // Level n sits at index n - 1, so index level is the next level's entry. For level 3
            // the indices 0 to 2 are open and index 3 follows nextUnlocked; for level 30 no such
            // entry exists.
            st.SummerLevelStats[size_t(i)].unlocked = i < level || (i == level && nextUnlocked);
        }
        st.actualelevel = level;
        st.Tutorial = tutorial;
        w->Build();
        w->engine.RunFrames(1);
        // Written after the start frame, so the tests begin from 500 and 4 whatever the start did
        // to the counters.
        st.earned = 500;
        st.destroyed = 4;
    }
    std::unique_ptr<BattleWorld> w;
};

// The panel names the level's reward on every win, but settling adds it only when the win opens
// the next level: 500 + 300 = 800 for a first win of level 3, and just 500 if level 4 was open
// before. A siege reports -1 as its reward.
TEST_F(SettlementTest, EndGameOpensThePanelWithTheOutcomeAndTheFirstWinReward) {
    const EndCase cases[] = {
        {"first win of level 3", 3, true, false, "CONTRACT COMPLETED", BattleOutcome::ContractCompleted, 800, 300,
         true},
        {"level 3 won before", 3, true, true, "CONTRACT COMPLETED", BattleOutcome::ContractCompleted, 500, 300, true},
        {"first win of level 29 unlocks the last", 29, true, false, "CONTRACT COMPLETED",
         BattleOutcome::ContractCompleted, 3400, 2900, true},
        // The director names the level's reward; the settlement pays none, as there is no next
        // level to open.
        {"the last level has no next entry", 30, true, false, "CONTRACT COMPLETED", BattleOutcome::ContractCompleted,
         500, 3000, true},
        {"lost contract", 5, false, false, "CONTRACT FAILED", BattleOutcome::ContractFailed, 500, 0, false},
        {"siege ended", -2, false, false, "SIEGE ENDED", BattleOutcome::SiegeEnded, 500, -1, false},
    };
    for (const auto& c : cases) {
        Fresh(c.level, c.nextUnlocked);
        w->gm->EndGame(c.win);
        EXPECT_TRUE(w->gm->GameEnded) << c.name;
        EXPECT_EQ(w->panel->timesOpened, 1) << c.name;
        EXPECT_EQ(w->panel->text, c.text) << c.name;
        EXPECT_EQ(w->panel->outcome, c.outcome) << c.name;
        EXPECT_EQ(w->panel->enemiesDestroyed, 4) << c.name;
        EXPECT_EQ(w->panel->earnings1, 500) << c.name << ": the destroy earnings, before the reward";
        EXPECT_EQ(w->panel->earnings2, c.panelReward) << c.name;
        EXPECT_EQ(w->store->earned, 500) << c.name << ": the destroy earnings, as counted";
        // Settling from a balance of 0 gives the added amount alone.
        EXPECT_EQ(BattleSettlement::Of(*w->store, false, 0).AddedTo(0), c.settled) << c.name;
        EXPECT_EQ(w->store->win, c.winFlag) << c.name;
        // A second call with the opposite outcome must be ignored.
        w->gm->EndGame(!c.win);
        EXPECT_EQ(w->panel->timesOpened, 1) << c.name << ": the first outcome stands";
    }
}

// The overlay may already have been initialized during the start, so only the increase is
// compared.
TEST_F(SettlementTest, TutorialEndGameOnlyShowsTheClosingPhase) {
    Fresh(0, false, /*tutorial*/ true);
    const int before = w->overlay->timesInitialized;
    w->gm->EndGame(true);
    EXPECT_EQ(w->overlay->timesInitialized, before + 1);
    EXPECT_FALSE(w->gm->GameEnded);
    EXPECT_EQ(w->panel->timesOpened, 0);
}

TEST_F(SettlementTest, WonBattleSettlesThroughTheStore) {
    Fresh(3, false);
    w->store->PlayerMoney = 1000;
    w->gm->EndGame(true);
    // The panel's continue: earnings doubled by the video, bonus equal to the destroy earnings;
    // the reward is paid once.
    w->store->EndBattle(true, w->panel->earnings1);
    // 2800 in all: the starting 1000, the earnings, their double for the video, the bonus and the
    // first-win reward of level 3.
    EXPECT_EQ(w->store->PlayerMoney, 1000 + 500 + 500 + 500 + 300);
    EXPECT_TRUE(w->store->SummerLevelStats[3].unlocked);
    EXPECT_TRUE(w->store->BFB);
}

// The end panel shows the earnings at the end and the settlement pays them: a shell still in
// flight that destroys one more enemy adds a kill, and no money to either.
TEST_F(SettlementTest, AKillAfterTheEndIsCountedButPaysNothing) {
    // Built by hand instead of through Fresh, because the teams must reach the store before the
    // director starts.
    w = std::make_unique<BattleWorld>();
    auto& st = *w->store;
    st.SummerLevelStats.resize(30);
    for (int i = 0; i < 30; ++i) {
        st.SummerLevelStats[size_t(i)].Reward = 100 * (i + 1);
        st.SummerLevelStats[size_t(i)].unlocked = i < 3;
    }
    TankList team, enemies;
    // The reload time of 1000 keeps the guns out of the few frames this test runs.
    for (int i = 0; i < 3; ++i) team.push_back(w->Record("p", 720, 20, 65, 75, 1000));
    for (int i = 0; i < 3; ++i) enemies.push_back(w->Record("e", 720, 10, 65, 75, 1000));
    st.StartBattle(team, enemies, 3);
    w->Start();
    // Enemy(0) below needs a spawned tank, so the test stops here if there is none.
    ASSERT_EQ(w->gm->AITanks.size(), 3u);
    st.earned = 500;
    st.destroyed = 4;
    st.PlayerMoney = 1000;

    w->gm->EndGame(true);
    ASSERT_EQ(w->panel->earnings1, 500);
    // Far more than the 720 health, so the tank is destroyed for certain; the frames after it let
    // the kill be counted.
    w->Enemy(0).DecraseHP(100000);
    w->engine.RunFrames(2);
    EXPECT_EQ(st.destroyed, 5) << "the kill is counted";
    EXPECT_EQ(st.earned, 500) << "but pays nothing the panel did not show";
    st.EndBattle(false, w->panel->earnings1);
    // 2300: the earnings once, as there was no video, plus the bonus of 500 and the reward of 300.
    EXPECT_EQ(st.PlayerMoney, 1000 + 500 + 500 + 300);
}

TEST_F(SettlementTest, BackButtonSettlesWhatWasEarnedAndHeadsForTheMenu) {
    Fresh(3, false);
    w->store->PlayerMoney = 1000;
    w->store->PlayerTanks.push_back(w->Record("left over"));
    // These statics outlive a world, so they are first set to values that differ from the expected
    // ones; otherwise the check could pass without the button doing anything.
    LoadingSellect::sceneIndex = 5;
    LoadingSellect::loadFromName = true;
    w->gm->BackButton();
    // Only the 500 earned is added, with no reward, and level 4 stays locked.
    EXPECT_EQ(w->store->PlayerMoney, 1500);
    EXPECT_FALSE(w->store->SummerLevelStats[3].unlocked) << "leaving is no win";
    EXPECT_EQ(w->store->actualelevel, 0);
    EXPECT_TRUE(w->store->PlayerTanks.empty());
    EXPECT_TRUE(w->store->BFB);
    EXPECT_EQ(LoadingSellect::sceneIndex, 0);
    EXPECT_FALSE(LoadingSellect::loadFromName);
}

}  // namespace
