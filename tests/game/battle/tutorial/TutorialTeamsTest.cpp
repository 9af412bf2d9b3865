/*
 * Checks who fights on each side of the tutorial battle and how losses are made good. Both sides
 * draw newcomers from pools on the GameManager: the enemy has a limited count of reinforcements,
 * while the player gets help on being reduced to one tank. The tests read the tank lists after the
 * world has run frames, since both the hand-over at the start and the arrivals happen there.
 */
#include <gtest/gtest.h>

#include "TutorialWorld.h"

namespace {

using battle_test::TutorialWorld;

// The battle template's own stats (TankScript's defaults), which a tutorial pool's record gets.
void ExpectTemplateStats(const TankScript& t, const char* who) {
    // The pool records in TutorialWorld hold 10 health and 1 for the other stats, so numbers like
    // these can only come from the template.
    EXPECT_EQ(t.MaxHP, 720) << who;
    EXPECT_EQ(t.Damage, 90) << who;
    EXPECT_EQ(t.Precision, 65) << who;
    EXPECT_EQ(t.Armor, 75) << who;
    EXPECT_EQ(t.ReloadTime, 7.f) << who;
    EXPECT_EQ(t.Penetration, 75) << who;
}

TEST(TutorialTeams, TheHandedOverTeamFacesTutorialEnemiesWithTheirTemplateStats) {
    TutorialWorld w;
    w.world.store->actualelevel = 4;  // left over from an earlier battle
    w.world.engine.RunFrames(2);
    GameManager& gm = *w.world.gm;
    ASSERT_EQ(gm.PlayerTanks.size(), 3u);
    EXPECT_TRUE(w.world.store->PlayerTanks.empty()) << "the three handed over";
    EXPECT_EQ(w.world.Player(0).ReloadTime, 1000.f) << "the hand-off's own records";
    ASSERT_EQ(gm.AITanks.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        ExpectTemplateStats(w.world.Enemy(i), "enemy");
        EXPECT_FALSE(w.world.Enemy(i).PlayerControlled);
    }
    EXPECT_FALSE(w.autoplayButton->activeSelf()) << "no autoplay in the tutorial";
    EXPECT_EQ(w.script->timesInitialized, 1) << "the start shows the first phase";
    EXPECT_FALSE(gm.t1 || gm.t2 || gm.t3) << "every tutorial phase still to come";
}

TEST(TutorialTeams, EveryDestructionBringsOneOfFiveEnemyReinforcements) {
    TutorialWorld w;
    w.world.engine.RunFrames(2);
    GameManager& gm = *w.world.gm;
    EXPECT_EQ(gm.remaining, 5);
    for (int kill = 1; kill <= 4; ++kill) {
        // Each kill runs two frames, long enough for the wreck to leave the list and its
        // replacement to join it.
        w.KillEnemy();
        EXPECT_EQ(gm.remaining, 5 - kill);
        EXPECT_EQ(gm.AITanks.size(), 3u) << "kill " << kill << " is replaced";
    }
    // A player tank lost uses one up too, though every computer slot is taken.
    w.KillPlayer();
    EXPECT_EQ(gm.remaining, 0);
    EXPECT_EQ(gm.AITanks.size(), 3u);
    w.KillEnemy();
    EXPECT_EQ(gm.AITanks.size(), 2u) << "no reinforcement left";
    // Four kills in the loop and one after it make 5; the player's own lost tank is not counted.
    EXPECT_EQ(w.world.store->destroyed, 5);
}

TEST(TutorialTeams, EachTimeThePlayerIsDownToOneTankTwoHelpTanksArrive) {
    TutorialWorld w;
    w.world.engine.RunFrames(2);
    GameManager& gm = *w.world.gm;
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Read again each round, because the count goes up over the battle and the check below is
        // about this round alone.
        const int shown = w.script->timesInitialized;
        w.DownToOnePlayerTank();
        ASSERT_EQ(gm.PlayerTanks.size(), 3u);
        // The survivor keeps place 0, so the two newcomers are at 1 and 2.
        for (size_t i = 1; i < 3; ++i) {
            TankScript& help = w.world.Player(i);
            ExpectTemplateStats(help, "help");
            EXPECT_TRUE(help.PlayerControlled);
            EXPECT_LT(help.transform().position().y, -6.5f) << "enters from beyond the bottom edge";
        }
        EXPECT_TRUE(gm.t3);
        EXPECT_EQ(w.script->timesInitialized, shown + (round == 1 ? 1 : 0)) << "only the first time shows a phase";
    }
}

}  // namespace
