/*
 * Checks a tank's own rules: passive perks, reload, damage and healing, fire, critical hits, timed
 * statuses and destruction. The fixture builds a battle and starts its director, then Started adds
 * tanks to that one world, so tanks from earlier loop passes stay in it. Tests write fields
 * directly, call the tank's methods and read the result from its fields, its popup signal or the
 * shared store. Where chance matters, scripted draws replace the random ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PerkTable.h"
#include "game/battle/BattleWorld.h"
#include "game/battle/DrawScript.h"
#include "support/PerkIdPrint.h"

namespace {

using battle_test::BattleWorld;

class TankScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.Build();
        world.engine.RunFrames(1);  // the director starts (nothing handed over)
    }
    // A started tank with the given passive perk and stats written as the director would.
    TankScript& Started(PerkId passive = PerkId::None, bool player = true) {
        // The passive perk has to be written between Spawn and the first frame, because the tank
        // applies it once when it starts; set later, it would leave the stats as they were.
        TankScript& t = world.Spawn(player, {0, player ? -4.f : 4.f});
        t.passiveperk = passive;
        world.engine.RunFrames(1);
        return t;
    }
    BattleWorld world;
};

// The stats expected once the tank has started with the perk.
struct PassiveCase {
    PerkId perk;
    int32_t maxHP, armor, penetration, precision;
    float reload;
};

TEST_F(TankScriptTest, PassivePerkAdjustsStatsOnceAtStart) {
    // Template defaults: 720 HP, armour 75, penetration 75, precision 65, reload 7.
    const PassiveCase cases[] = {
        {PerkId::None, 720, 75, 75, 65, 7},
        {PerkId::FasterReload, 720, 75, 75, 65, 5.95f},
        {PerkId::BetterArmor, 720, 82, 75, 65, 7},
        {PerkId::RefinedShells, 720, 75, 82, 65, 7},
        {PerkId::BetterHullConstruction, 792, 75, 75, 65, 7},
        {PerkId::BetterAim, 720, 75, 75, 75, 7},
        {PerkId::FasterRepair, 720, 75, 75, 65, 7},
        {PerkTable::Parse("Better_Armor"), 720, 75, 75, 65, 7},  // identifiers are case-sensitive
        {PerkId::Focus, 720, 75, 75, 65, 7},                     // an active perk in the passive slot
    };
    for (const auto& c : cases) {
        TankScript& t = Started(c.perk);
        EXPECT_EQ(t.MaxHP, c.maxHP) << c.perk;
        EXPECT_EQ(t.HP, c.maxHP) << c.perk << ": HP starts at the adjusted MaxHP";
        EXPECT_EQ(t.Armor, c.armor) << c.perk;
        EXPECT_EQ(t.Penetration, c.penetration) << c.perk;
        EXPECT_EQ(t.Precision, c.precision) << c.perk;
        EXPECT_FLOAT_EQ(t.ReloadTime, c.reload) << c.perk;
    }
}

// The first countdown is taken from ReloadTime before the perk shortens it, so the tank waits the
// full 7 seconds once.
TEST_F(TankScriptTest, FasterReloadFirstCountdownUsesTheUnreducedTime) {
    TankScript& t = Started(PerkId::FasterReload);
    EXPECT_GT(t._ReloadTime, 6.9f) << "counting down from 7, not 5.95";
    world.engine.RunFor(0.5f);
    // After half a second about 6.5 is left, and 6.5 over 5.95 is roughly 1.09, hence a fill above
    // 1. Below 5.9 the same ratio drops under 1.
    EXPECT_GT(t.RTDisplayFill, 1.f) << "countdown above ReloadTime shows a bar over full";
    world.RunUntil([&] { return t._ReloadTime < 5.9f; }, 2);
    EXPECT_LT(t.RTDisplayFill, 1.f);
}

struct ReloadCase {
    const char* name;
    bool ammo, stunned, inspired;
    float expected;
};

// The order of the steps shows only when all three apply: 10 doubles to 20, stun adds a quarter of
// the base 10 to give 22.5, and inspiration takes a quarter off that, leaving 16.875. Stun taken
// from the doubled time would give 18.75.
TEST_F(TankScriptTest, ResetReloadCombinesAmmoRackStunAndInspiration) {
    const ReloadCase cases[] = {
        {"plain", false, false, false, 10},
        {"ammo rack doubles", true, false, false, 20},
        {"stun adds a quarter of the base", false, true, false, 12.5f},
        {"inspiration takes a quarter off", false, false, true, 7.5f},
        {"all three", true, true, true, 16.875f},
    };
    for (const auto& c : cases) {
        TankScript& t = Started();
        t.ReloadTime = 10;
        t.AmmorackDamaged = c.ammo;
        t.CrewStunned = c.stunned;
        // ResetReload also counts statuses down and ends one whose counter is at 0, so the
        // counters start above 0 to keep the effects in force for this call.
        t.CrewStunnedTurnsLeft = 2;
        t.Inspirated = c.inspired;
        t.InspiretedTurnsLeft = 2;
        t.ResetReload();
        EXPECT_FLOAT_EQ(t._ReloadTime, c.expected) << c.name;
    }
}

// Follows HP and popups together, since a popup reports the change really made and not the amount
// asked for.
TEST_F(TankScriptTest, DamageAndHealingFollowDurabilityAndTheCap) {
    TankScript& t = Started();
    std::vector<std::string> popups;
    auto conn = t.HPPopupShown.Connect([&](engine::GameObject*, const std::string& s, bool) { popups.push_back(s); });

    t.DecraseHP(100);
    EXPECT_EQ(t.HP, 620);
    t.SetBetterDurablity();
    t.DecraseHP(100);
    EXPECT_EQ(t.HP, 550) << "better durability takes 30 % off a hit";
    // While the tank burns, small losses are held back from the popups, which is why no "-3HP"
    // appears in the list below.
    t.InFire = true;
    t.DecraseHP(3);
    EXPECT_EQ(t.HP, 547) << "a 3-point fire tick loses nothing to durability (trunc 0.9)";
    t.InFire = false;
    t.betterdurablity = false;

    // Only 70 points fit under the cap of 720, so the popup says +70HP although 210 were given.
    t.HP = 650;
    t.AddHP(210);
    EXPECT_EQ(t.HP, 720);
    t.HP = 100;
    t.AddHP(50);
    EXPECT_EQ(t.HP, 150);
    EXPECT_EQ(popups, (std::vector<std::string>{"-100HP", "-70HP", "+70HP", "+50HP"}))
        << "fire ticks stay out of popups until they add up to more than 30";
}

// Fire losses add up in firedamage and are shown as one sum when it goes above 30; exactly 30 is
// still held back.
TEST_F(TankScriptTest, FireTicksShowOnlyOnceTheyPassThirty) {
    TankScript& t = Started();
    std::vector<std::string> popups;
    auto conn = t.HPPopupShown.Connect([&](engine::GameObject*, const std::string& s, bool) { popups.push_back(s); });
    t.InFire = true;
    for (int i = 0; i < 10; ++i) t.DecraseHP(3);  // 30: not yet
    EXPECT_TRUE(popups.empty());
    t.DecraseHP(1);
    EXPECT_EQ(popups, std::vector<std::string>{"-31HP"});
    // The sum must start again from 0, or the next popup would include points already shown.
    EXPECT_EQ(t.firedamage, 0);
    t.InFire = false;
    t.DecraseHP(4);
    EXPECT_EQ(popups.back(), "-4HP") << "a small hit without fire is shown at once";
}

TEST_F(TankScriptTest, BurningTankLosesOneToThreeEachStepOnlyWhileTheClockRuns) {
    TankScript& t = Started();
    t.PutInFire();
    EXPECT_FLOAT_EQ(t.BadEffTimer1, 4.5f);
    // Fire draws are answered with 2, so the HP lost must be exactly twice their number, however
    // many steps the three frames hold.
    auto& script = battle_test::Install(world.engine.random(), {2}, true);
    const int before = t.HP;
    world.engine.RunFrames(3);
    int fireDraws = 0;
    // Other code may draw from the same generator, so only integer draws with the fire's own range
    // are counted; the upper bound 4 is exclusive.
    for (const auto& c : script.calls) {
        if (c.integer && c.lo == 1 && c.hi == 4) ++fireDraws;
    }
    EXPECT_GE(fireDraws, 1) << "fire damage is an integer draw 1..3, once per step";
    EXPECT_EQ(before - t.HP, 2 * fireDraws);
    world.engine.random().Seed(7);
    world.gm->TimeRunning = false;
    const int stopped = t.HP;
    world.engine.RunFor(1);
    EXPECT_EQ(t.HP, stopped) << "no burning while the clock is stopped";
    world.gm->TimeRunning = true;
    // The 4.5 second burn did not advance while the clock stood still, and the limit of 5 leaves
    // it room to finish.
    world.RunUntil([&] { return !t.InFire; }, 5);
    EXPECT_FALSE(t.InFire);
    EXPECT_FLOAT_EQ(t.BadEffTimer1, 0.f);
}

// One value of the critical draw and the single effect it must cause.
struct CriticalCase {
    int draw;
    bool fire, gun, ammo;
};

// Runs each draw with and without FasterRepair, which cuts the effect's duration to 0.7 of its
// length: fire 4.5 to 3.15, gun 5 to 3.5, ammo rack 10 to 7.
TEST_F(TankScriptTest, CriticalHitsPickByDrawAndFasterRepairShortensThem) {
    const CriticalCase cases[] = {{0, true, false, false}, {1, false, true, false}, {2, false, false, true}};
    for (const auto& c : cases) {
        for (PerkId passive : {PerkId::None, PerkId::FasterRepair}) {
            TankScript& t = Started(passive);
            // A known countdown makes the ammo rack's doubling exact: 3 becomes 6, then 12, and 6
            // again after the repair.
            t._ReloadTime = 3;
            auto& script = battle_test::Install(world.engine.random(), {double(c.draw)});
            t.GetCriticalHit();
            // A critical hit must take exactly one draw; an extra one would shift the draws of
            // whatever comes after it.
            ASSERT_EQ(script.calls.size(), 1u);
            EXPECT_EQ(script.calls[0].hi, 3) << "draw 0..2";
            const float scale = passive == PerkId::FasterRepair ? 0.7f : 1.f;
            EXPECT_EQ(t.InFire, c.fire);
            EXPECT_EQ(t.GunDestroyed, c.gun);
            EXPECT_EQ(t.AmmorackDamaged, c.ammo);
            if (c.fire) {
                EXPECT_NEAR(t.BadEffTimer1, 4.5f * scale, 1e-5f) << passive;
            }
            if (c.gun) {
                EXPECT_NEAR(t.BadEffTimer3, 5.f * scale, 1e-5f) << passive;
            }
            if (c.ammo) {
                EXPECT_NEAR(t.BadEffTimer2, 10.f * scale, 1e-5f) << passive;
                EXPECT_FLOAT_EQ(t._ReloadTime, 6.f) << "the running countdown doubles";
                t.AmmoRackDamaged();
                EXPECT_FLOAT_EQ(t._ReloadTime, 12.f) << "a second hit doubles it again";
                // Removing the effect halves the countdown once, however often it was doubled, so
                // after two hits it returns to 6 and not to 3.
                t.RemoveBadEffect(1);
                EXPECT_FLOAT_EQ(t._ReloadTime, 6.f);
                EXPECT_FALSE(t.AmmorackDamaged);
            }
            world.engine.random().Seed(1);
        }
    }
}

// Pairs the call that starts a status with the flag that shows it. Plain function pointers are
// enough because the lambdas capture nothing.
struct StatusCase {
    const char* name;
    void (*set)(TankScript&);
    bool (*on)(const TankScript&);
    int turnEnds;  // own turn ends it survives
};

// ResetReload stands for the end of the tank's own turn. A status that survives 2 ends has its
// counter go from 2 to 1 to 0, and the third call finds 0 and clears it; smoke lasts one turn end
// longer.
TEST_F(TankScriptTest, StatusesLastTheirCountedTurnEnds) {
    const StatusCase cases[] = {
        {"inspiration", [](TankScript& t) { t.SetInspirated(false); }, [](const TankScript& t) { return t.Inspirated; },
         2},
        {"stun (argument ignored)", [](TankScript& t) { t.SetCrewStunned(false); },
         [](const TankScript& t) { return t.CrewStunned; }, 2},
        {"smoke", [](TankScript& t) { t.ThrowSmoke(); }, [](const TankScript& t) { return t.smokethrowed; }, 3},
        {"better durability", [](TankScript& t) { t.SetBetterDurablity(); },
         [](const TankScript& t) { return t.betterdurablity; }, 2},
        {"focus", [](TankScript& t) { t.SetFocused(); }, [](const TankScript& t) { return t.focus; }, 2},
    };
    for (const auto& c : cases) {
        TankScript& t = Started();
        c.set(t);
        int survived = 0;
        // The bound of 10 stops the loop if a status never ends, and the last check then fails.
        for (int i = 0; i < 10 && c.on(t); ++i) {
            t.ResetReload();
            // The call that clears the status is not counted, so the total is the number of turn
            // ends it outlived.
            if (c.on(t)) ++survived;
        }
        EXPECT_EQ(survived, c.turnEnds) << c.name << ": ends at the turn end that finds its counter at 0";
        EXPECT_FALSE(c.on(t)) << c.name;
    }
}

TEST_F(TankScriptTest, DodgeShieldIconFollowsTheFlag) {
    TankScript& t = Started();
    ASSERT_TRUE(t.dodgeIcon);
    t.SetDodge(true);
    EXPECT_TRUE(t.GetDodgeStatus());
    EXPECT_TRUE(t.dodgeIcon->activeSelf());
    t.SetDodge(false);
    EXPECT_FALSE(t.dodgeIcon->activeSelf());
}

// Destruction must be counted and paid once, however many hits land before the tank is gone. It
// needs a computer tank, since the checks look at the director's AITanks list.
TEST_F(TankScriptTest, DestructionReportsOnceAndLeavesAWreck) {
    TankScript& t = Started(/*passive*/ PerkId::None, /*player*/ false);
    world.engine.RunFrames(1);
    ASSERT_EQ(world.gm->AITanks.size(), 1u);
    const int32_t before = world.store->destroyed;
    t.rewardfordestroy = 250;
    t.DecraseHP(10000);
    // Lands before any frame has run, when the tank is already destroyed but can still be called;
    // a second report would raise the count by 2 and pay 500.
    t.DecraseHP(10);  // a second hit in the same frame
    EXPECT_EQ(world.store->destroyed, before + 1);
    EXPECT_EQ(world.store->earned, 250);
    EXPECT_TRUE(world.gm->AITanks.empty());
    world.engine.RunFrames(1);
    EXPECT_NE(world.engine.Find("wreck"), nullptr);
}

}  // namespace
