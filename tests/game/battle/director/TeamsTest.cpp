/*
 * Runs battles in a simulated world to check how both sides are filled: which records become tanks
 * and in what order, how stats and perks carry over, and what a kill brings in. Contract tests
 * hand over fixed lists of records, while siege tests fill a pool and script the random draws to
 * see which enemy and perks come out. Records must be in the store before the first frames run,
 * because the opening tanks are spawned then. After that the tests destroy tanks one at a time and
 * read the team lists, counters and end panel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/BattleWorld.h"
#include "game/battle/DrawScript.h"
#include "support/PerkIdPrint.h"

namespace {

using battle_test::BattleWorld;

class TeamsTest : public ::testing::Test {
protected:
    // Records tell apart by Damage; everybody idles (long reloads) so only the test destroys tanks.
    void Hand(int level, int enemies) {
        world.store->actualelevel = level;
        world.store->SummerLevelStats.resize(30);
        // Players get Damage 20 to 22 and enemies count up from 10, so with five enemies (10 to
        // 14) no value occurs on both sides.
        for (int i = 0; i < 3; ++i) world.store->PlayerTanks.push_back(world.Record("p", 720, 20 + i, 65, 75, 1000));
        for (int i = 0; i < enemies; ++i)
            world.store->EnemyTanks.push_back(world.Record("e", 720, 10 + i, 65, 75, 1000));
    }
    std::vector<int32_t> Damages(const std::vector<engine::Ref<TankScript>>& list) {
        std::vector<int32_t> out;
        out.reserve(list.size());
        for (auto& t : list) out.push_back(t->Damage);
        return out;
    }
    void Kill(TankScript& t) {
        // The hit is far above the 720 HP used in these tests, so one call is enough. Treat t as
        // gone afterwards: the lists shift, and callers fetch the next victim anew with Enemy(0)
        // or Player(0).
        t.DecraseHP(100000);
        world.engine.RunFrames(2);  // the wreck goes, a reserve starts
    }
    BattleWorld world;
};

TEST_F(TeamsTest, ContractReservesReplaceKillsUntilTheFifthEnemyFalls) {
    Hand(4, 5);
    world.Start();
    EXPECT_EQ(Damages(world.gm->PlayerTanks), (std::vector<int32_t>{22, 21, 20})) << "taken from the end";
    EXPECT_EQ(Damages(world.gm->AITanks), (std::vector<int32_t>{14, 13, 12}));
    // Three of the five records are on the field, which leaves Damage 10 and 11 in reserve. The
    // next one out is 11, again from the end.
    EXPECT_EQ(world.store->EnemyTanks.size(), 2u);
    EXPECT_EQ(world.store->destroyed, 0);

    Kill(world.Enemy(0));
    ASSERT_EQ(world.gm->AITanks.size(), 3u);
    // A reserve joins at the back of the list while the dead tank leaves the front, so the order
    // is now 13, 12, 11.
    TankScript& reserve = *world.gm->AITanks.back();
    EXPECT_EQ(reserve.Damage, 11);
    EXPECT_EQ(world.gm->TransformsDOWN[0].UsedBy.get(), &reserve.gameObject()) << "the freed slot";
    EXPECT_TRUE(reserve.ReachOrigin) << "it enters at the spawn point and drives to the slot";
    EXPECT_EQ(reserve.OriginPos, world.gm->TransformsDOWN[0].position->transform().position());
    EXPECT_GT(reserve.transform().position().y, 6.5f);

    Kill(world.Enemy(0));
    EXPECT_EQ(world.gm->AITanks.back()->Damage, 10);
    EXPECT_TRUE(world.store->EnemyTanks.empty());
    Kill(world.Enemy(0));
    Kill(world.Enemy(0));
    EXPECT_EQ(world.gm->AITanks.size(), 1u) << "no reserves left";
    EXPECT_FALSE(world.gm->GameEnded);
    // Four enemies have fallen at 100 each. A different reward on the last one shows that the sum
    // uses each tank's own value: 4 * 100 + 40 = 440.
    world.gm->AITanks[0]->rewardfordestroy = 40;
    Kill(world.Enemy(0));
    EXPECT_TRUE(world.gm->GameEnded);
    EXPECT_EQ(world.store->destroyed, 5);
    EXPECT_EQ(world.store->earned, 4 * 100 + 40);
    EXPECT_EQ(world.panel->timesOpened, 1);
    EXPECT_EQ(world.panel->text, "CONTRACT COMPLETED");
}

TEST_F(TeamsTest, ContractHasNoPlayerReserves) {
    Hand(2, 3);
    world.Start();
    // All three player records are fielded at the start, so each loss shrinks the list for good:
    // 3, 2, 1, and the battle ends at 0.
    Kill(world.Player(0));
    Kill(world.Player(0));
    EXPECT_FALSE(world.gm->GameEnded);
    EXPECT_EQ(world.gm->PlayerTanks.size(), 1u);
    Kill(world.Player(0));
    EXPECT_TRUE(world.gm->GameEnded);
    EXPECT_EQ(world.panel->text, "CONTRACT FAILED");
    EXPECT_EQ(world.store->destroyed, 0);
}

TEST_F(TeamsTest, DestroyedReadyTankEndsItsTurnAndItsShellCannotEndTheNext) {
    Hand(2, 3);
    world.Start();
    TankScript& a = world.Player(0);
    // The turn is set up by hand, because with reloads of 1000 seconds no tank would claim one
    // during the test.
    world.gm->ReadyTank = &a;
    world.gm->PlayerTurn = true;
    world.gm->TimeRunning = false;
    a.TakeShoot(ToByte(ShotResult::Miss), 0, world.gm->AITanks[0], true, "none");
    world.engine.RunFor(2.1f);  // its shell is out
    // The shooter dies after firing but before its turn is over. Its death has to clear the turn,
    // or the clock would stay stopped for a tank that no longer exists.
    Kill(a);
    EXPECT_FALSE(world.gm->ReadyTank);
    EXPECT_TRUE(world.gm->TimeRunning) << "the battle goes on";
    TankScript& next = world.Player(0);
    world.gm->ReadyTank = &next;
    world.gm->TimeRunning = false;
    // If the dead tank's shell could still finish a turn, it would do so in this time and clear
    // ReadyTank, which now holds the next tank.
    world.engine.RunFor(1.5f);
    EXPECT_EQ(world.gm->ReadyTank.get(), &next);
}

TEST_F(TeamsTest, SpawnedTanksTakeTheirRecordsPerksByExactName) {
    world.store->actualelevel = 1;
    // Slot order: the last record spawns first.
    world.store->PlayerTanks.push_back(world.Record("p", 720, 20, 65, 75, 1000, 75, "dodge", "Ignite_shell", "None"));
    world.store->PlayerTanks.push_back(world.Record("p", 720, 21, 65, 75, 1000, 75, "none", "focus", "better_aim"));
    // This record is pushed last, so it becomes Player(0), and its names are spelled exactly. The
    // first record becomes Player(2); its "dodge" and "Ignite_shell" differ only in capitals and
    // must match nothing.
    world.store->PlayerTanks.push_back(
        world.Record("p", 720, 22, 65, 75, 1000, 75, "Dodge", "ignite_Shell", "Better_hull_construction"));
    for (int i = 0; i < 3; ++i) world.store->EnemyTanks.push_back(world.Record("e", 720, 10, 65, 75, 1000));
    world.Start();
    ASSERT_EQ(world.gm->PlayerTanks.size(), 3u);
    struct Want {
        PerkId perk1, perk2, passive;
    };
    const Want want[] = {{PerkId::Dodge, PerkId::IgniteShell, PerkId::BetterHullConstruction},
                         {PerkId::None, PerkId::Focus, PerkId::BetterAim},
                         {PerkId::None, PerkId::None, PerkId::None}};  // near misses are empty slots
    for (size_t i = 0; i < 3; ++i) {
        const TankScript& t = world.Player(i);
        EXPECT_EQ(t.perk1, want[i].perk1) << i;
        EXPECT_EQ(t.perk2, want[i].perk2) << i;
        EXPECT_EQ(t.passiveperk, want[i].passive) << i;
    }
    EXPECT_EQ(world.Player(0).perk2cooldown, 4) << "ignite shell starts on its full cooldown";
    // The record carries 720 HP and the perk adds a tenth: 720 + 72 = 792.
    EXPECT_EQ(world.Player(0).MaxHP, 792) << "the hull perk applied";
}

TEST_F(TeamsTest, SpawnedTanksTakeEveryStatOfTheirRecords) {
    world.store->actualelevel = 1;
    for (int i = 0; i < 3; ++i) {
        // Within a record no two stats share a number, and the two sides differ as well, so a
        // swapped field or a record spawned on the wrong side shows up.
        world.store->PlayerTanks.push_back(world.Record("p", 1001, 102, 13, 104, 999.5f, 106));
        world.store->EnemyTanks.push_back(world.Record("e", 2001, 202, 23, 204, 998.5f, 206));
    }
    world.Start();
    for (const auto* side : {&world.gm->PlayerTanks, &world.gm->AITanks}) {
        ASSERT_EQ(side->size(), 3u);
        const bool player = side == &world.gm->PlayerTanks;
        // The expected stats are rebuilt from this base: 1000 gives 1001 HP, 102 damage, 13
        // precision, 104 armor and 106 penetration, and 2000 gives 2001, 202, 23, 204 and 206.
        const int32_t base = player ? 1000 : 2000;
        for (const auto& t : *side) {
            EXPECT_EQ(t->MaxHP, base + 1) << player;
            EXPECT_EQ(t->HP, base + 1) << player;
            EXPECT_EQ(t->Damage, base / 10 + 2) << player;
            EXPECT_EQ(t->Precision, base / 100 + 3) << player;
            EXPECT_EQ(t->Armor, base / 10 + 4) << player;
            EXPECT_EQ(t->ReloadTime, player ? 999.5f : 998.5f) << player;
            EXPECT_EQ(t->Penetration, base / 10 + 6) << player;
        }
    }
}

TEST_F(TeamsTest, TemplateDefaultsReadEveryStatOfTheTemplatesTank) {
    // The probe tank has six different stats, so each returned field can be matched to the one it
    // was read from.
    const engine::Template& probe = world.engine.templates().Register("probe", [](engine::GameObject& root) {
        auto& ts = root.AddComponent<TankScript>();
        ts.MaxHP = 1001, ts.Damage = 102, ts.Precision = 13, ts.Armor = 104, ts.ReloadTime = 5.25f,
        ts.Penetration = 106;
    });
    world.Start();
    const TemplateStats s = world.gm->TemplateDefaults(&probe);
    EXPECT_EQ(s.MaxHP, 1001);
    EXPECT_EQ(s.Damage, 102);
    EXPECT_EQ(s.Precision, 13);
    EXPECT_EQ(s.Armor, 104);
    EXPECT_EQ(s.ReloadTime, 5.25f);
    EXPECT_EQ(s.Penetration, 106);
}

// Adds one siege record per power, with Damage equal to that power, and the perk lists that the
// draws index: field_repair 0, smoke 1, focus 2, Dodge 3, and for passives better_aim 0,
// faster_reload 1. It returns the first pooled tank, so powers must not be empty.
Tank& Pool(BattleWorld& world, const std::vector<int32_t>& powers) {
    for (int32_t p : powers) world.store->siegeEnemies.push_back({world.Record("s", 720, p), p});
    for (const char* perk : {"field_repair", "smoke", "focus", "Dodge"}) world.store->ActivePerks.push_back({perk, ""});
    for (const char* perk : {"better_aim", "faster_reload"}) world.store->PassivePerks.push_back({perk, ""});
    return *world.store->siegeEnemies.front().tank;
}

TEST_F(TeamsTest, SiegeDrawsFromARisingPowerWindow) {
    Pool(world, {0, 40, 50, 51, 55, 58, 60, 61, 120, 200, 250});
    // A level of -1 selects the siege instead of a contract.
    world.store->actualelevel = -1;
    for (int i = 0; i < 3; ++i) world.store->PlayerTanks.push_back(world.Record("p", 720, 20, 65, 75, 1000));
    world.Build();
    // The script goes in after Build but before the first frames, so it also records the draws for
    // the three opening enemies.
    auto& script = battle_test::Install(world.engine.random(), {0}, true);
    world.engine.RunFrames(2);
    ASSERT_EQ(world.gm->AITanks.size(), 3u);
    std::vector<double> candidateCounts;
    for (const auto& c : script.calls) {
        // An enemy is picked by an index draw whose upper bound is the number of candidates. Draws
        // bounded by 100 are perk rolls and are skipped. The first window holds 0, 40 and 50, the
        // second adds 51 and 55, the third 58 and 60, which gives 3, 5 and 7.
        if (c.integer && c.hi != 100 && candidateCounts.size() < 3) candidateCounts.push_back(c.hi);
    }
    EXPECT_EQ(candidateCounts, (std::vector<double>{3, 5, 7})) << "windows 0..50, 0..55, 0..60";
    EXPECT_EQ(world.gm->MaxPower, 65);
    for (auto& t : world.gm->AITanks) EXPECT_NE(&t->gameObject(), nullptr);

    struct Window {
        int32_t maxPower;
        double candidates;
        int32_t after;
    };
    // The lower end of the window rises too. At 200 it holds 120 and 200 but no longer 61, at 245
    // only 200, and at 250 both 200 and 250.
    for (const Window& w : {Window{200, 2, 205}, Window{245, 1, 250}, Window{250, 2, 250}}) {
        world.gm->MaxPower = w.maxPower;
        auto& s = battle_test::Install(world.engine.random(), {0, 0, 0});
        auto drawn = world.gm->DrawTank();
        ASSERT_TRUE(drawn) << w.maxPower;
        EXPECT_EQ(s.calls[0].hi, w.candidates) << w.maxPower;
        EXPECT_EQ(world.gm->MaxPower, w.after) << "rises by 5 and stops at 250";
    }
}

TEST_F(TeamsTest, SiegeDrawGivesACopyWithDrawnPerks) {
    Tank& first = Pool(world, {10});
    first.perk1 = "none";
    first.perk2 = "none";
    first.passiveperk = "none";
    world.store->actualelevel = -1;
    world.Build();
    world.engine.RunFrames(1);
    world.gm->MaxPower = 50;

    struct PerkDraw {
        // Draws are used in this order: enemy index, first perk roll, second perk roll, passive
        // roll. A roll that succeeds is followed by an index into its perk list. The first and
        // passive rolls succeed at 51 but not at 50, the second at 81 but not at 80, and a failed
        // first roll skips the second.
        std::deque<double> draws;
        const char *perk1, *perk2, *passive;
    };
    // In the third row 51 passes and index 1 gives smoke. Then 81 passes, index 1 is smoke again
    // and is redrawn twice until 3 gives Dodge. Finally 51 passes and index 0 gives better_aim.
    const PerkDraw cases[] = {
        {{0, 50, 50}, "none", "none", "none"},
        {{0, 51, 1, 80, 50}, "smoke", "none", "none"},
        {{0, 51, 1, 81, 1, 1, 3, 51, 0}, "smoke", "Dodge", "better_aim"},
        {{0, 99, 2, 99, 0, 99, 1}, "focus", "field_repair", "faster_reload"},
    };
    for (const auto& c : cases) {
        auto& s = battle_test::Install(world.engine.random(), c.draws);
        auto t = world.gm->DrawTank();
        ASSERT_TRUE(t);
        EXPECT_NE(t.get(), &first) << "a copy, not the pool's record";
        EXPECT_EQ(t->perk1, c.perk1);
        EXPECT_EQ(t->perk2, c.perk2);
        EXPECT_EQ(t->passiveperk, c.passive);
        // With nothing left over, each row also fixes how many draws are made, so an extra or
        // missing roll fails even if the perks happen to match.
        EXPECT_EQ(s.remaining(), 0u);
    }
    EXPECT_EQ(first.perk1, "none") << "the pool keeps its own perks";
}

TEST_F(TeamsTest, EveryDestructionInASiegeDrawsAnEnemy) {
    Pool(world, {0, 20, 40});
    world.store->actualelevel = -1;
    for (int i = 0; i < 3; ++i) world.store->PlayerTanks.push_back(world.Record("p", 720, 20, 65, 75, 1000));
    world.Start();
    ASSERT_EQ(world.gm->MaxPower, 65);
    // The three opening draws raised MaxPower from 50 to 65. Each later draw adds 5, so MaxPower
    // tells whether a draw took place even when no tank appears.
    Kill(world.Player(0));
    EXPECT_EQ(world.gm->MaxPower, 70) << "drawn although no slot is free";
    EXPECT_EQ(world.gm->AITanks.size(), 3u);
    world.gm->AITanks[0]->ReloadTime = 1000;
    Kill(world.Enemy(0));
    EXPECT_EQ(world.gm->MaxPower, 75);
    EXPECT_EQ(world.gm->AITanks.size(), 3u) << "a new enemy takes the slot";
    EXPECT_FALSE(world.gm->GameEnded);
    // These are the last two of the three player tanks. Enemies are replaced as they fall, so it
    // is the player side running out that ends the siege.
    Kill(world.Player(0));
    Kill(world.Player(0));
    EXPECT_TRUE(world.gm->GameEnded);
    EXPECT_EQ(world.panel->text, "SIEGE ENDED");
    EXPECT_EQ(world.panel->earnings2, -1);
}

TEST_F(TeamsTest, ATankWithoutBattleTemplatesIsNeverSpawned) {
    // A garage tank whose kind the catalogue no longer has is kept without templates.
    Hand(2, 3);
    world.store->PlayerTanks[1]->prefabUP = nullptr;
    world.store->PlayerTanks[1]->name = "Maus";
    std::vector<std::string> errors;
    auto listen = world.engine.log().Subscribe([&](const engine::LogEntry& e) {
        if (e.type == engine::LogType::Error) errors.push_back(e.text);
    });
    // The log listener is attached before this call because the error is written while the opening
    // tanks are spawned.
    world.Start();
    // The record with Damage 21 lost its template. It is passed over with one error, and the
    // record after it is still fielded.
    EXPECT_EQ(Damages(world.gm->PlayerTanks), (std::vector<int32_t>{22, 20}));
    EXPECT_EQ(errors, (std::vector<std::string>{"tank Maus cannot be spawned: no battle template or slot point"}));
}

}  // namespace
