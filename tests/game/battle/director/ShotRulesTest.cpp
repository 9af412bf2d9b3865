/*
 * Checks the arithmetic of a single shot: the hit chance, then the draws for hit, penetration,
 * damage and critical. Tanks are bare objects with fields set by hand, and no frame is run, so
 * only those fields and the draws decide the outcome. One test scripts exact draws around each
 * threshold; another pushes every draw to an end of its range to check the bounds the rules ask
 * for.
 */
#include <gtest/gtest.h>

#include "battle/director/ShotRules.h"
#include "battle/tank/TankScript.h"
#include "core/Engine.h"
#include "game/battle/DrawScript.h"
#include "support/TestEngine.h"

namespace {

using battle_test::kHigh;
using battle_test::kLow;

class ShotRulesTest : public ::testing::Test {
protected:
    // The tank gets none of the child objects a battle tank has, which is enough as long as no
    // frame starts it.
    TankScript& MakeTank(const char* name) { return engine.CreateGameObject(name).AddComponent<TankScript>(); }
    engine::Engine engine{testing_support::QuietOptions("shotrules")};
};

// The attacker's precision and state, the target's smoke, and the resulting chance.
struct ChanceCase {
    const char* name;
    int32_t precision;
    bool gunDestroyed, stunned, targetSmoke, focused;
    int32_t expected;
};

// The terms are -15 for a stunned crew, -30 for smoke and +25 for focus, added after a destroyed
// gun has halved the precision. With all four, 81 / 2 = 40, then 40 - 15 - 30 + 25 = 20. The
// result is not clamped: 20 - 15 - 30 = -25.
TEST_F(ShotRulesTest, HitChanceCombinesGunCrewSmokeAndFocus) {
    const ChanceCase cases[] = {
        {"plain", 65, false, false, false, false, 65},
        {"gun destroyed halves toward zero", 65, true, false, false, false, 32},
        {"stunned crew", 65, false, true, false, false, 50},
        {"target in smoke", 65, false, false, true, false, 35},
        {"focused", 65, false, false, false, true, 90},
        {"halved before the other terms", 81, true, true, true, true, 20},
        {"can go below zero", 20, false, true, true, false, -25},
    };
    TankScript& a = MakeTank("attacker");
    TankScript& t = MakeTank("target");
    for (const auto& c : cases) {
        a.Precision = c.precision;
        a.GunDestroyed = c.gunDestroyed;
        a.CrewStunned = c.stunned;
        a.focus = c.focused;
        t.smokethrowed = c.targetSmoke;
        EXPECT_EQ(ShotRules::HitChance(a, &t), c.expected) << c.name;
    }
    // Smoke stays on the tank that is not passed, so a result of 35 would show that it was still
    // counted.
    t.smokethrowed = true;
    a.Precision = 65;
    a.GunDestroyed = a.CrewStunned = a.focus = false;
    EXPECT_EQ(ShotRules::HitChance(a, nullptr), 65) << "no target, no smoke";
}

// A shot with its scripted draws in the order hit, penetration, damage, critical; a miss or a
// bounce ends the list early.
struct DrawCase {
    const char* name;
    int32_t precision;
    bool precise;
    std::deque<double> draws;
    ShotResult result;
    int32_t damage;
};

// At chance 90 a safe shot hits with a draw of 90 and misses with 91, while a precise one has 90 -
// 35 = 55 as its last hit. Penetration must exceed the armour, so 100 against 100 bounces. Damage
// is cut, not rounded: 179.99 gives 179. The last draw is critical below 6 for a safe shot and
// below 31 for a precise one.
TEST_F(ShotRulesTest, SafeAndPreciseShotResultsFromExactDraws) {
    // Damage 90, penetration 100 against armour 100 throughout.
    const DrawCase cases[] = {
        {"safe: draw equal to the chance hits", 90, false, {90, 101, 100, 5}, ShotResult::HitCritical, 100},
        {"safe: one above the chance misses", 90, false, {91}, ShotResult::Miss, 0},
        {"safe: penetration equal to armour bounces", 90, false, {0, 100}, ShotResult::Bounce, 0},
        {"safe: critical below 6 only", 90, false, {0, 101, 100.9, 6}, ShotResult::Hit, 100},
        {"precise: hits up to chance - 35", 90, true, {55, 101, 150, 30}, ShotResult::HitCritical, 150},
        {"precise: 56 misses at chance 90", 90, true, {56}, ShotResult::Miss, 0},
        {"precise: critical below 31 only", 90, true, {0, 101, 179.99, 31}, ShotResult::Hit, 179},
        {"precise: bounce deals nothing", 90, true, {0, 99.5}, ShotResult::Bounce, 0},
    };
    TankScript& a = MakeTank("attacker");
    TankScript& t = MakeTank("target");
    a.Damage = 90;
    a.Penetration = 100;
    for (const auto& c : cases) {
        a.Precision = c.precision;
        auto& script = battle_test::Install(engine.random(), c.draws);
        const auto o = c.precise ? ShotRules::PreciseShot(engine.random(), a, &t, 100)
                                 : ShotRules::SafeShot(engine.random(), a, &t, 100);
        EXPECT_EQ(o.result, ToByte(c.result)) << c.name;
        EXPECT_EQ(o.damage, c.damage) << c.name;
        // A surplus draw would already have thrown inside the shot.
        EXPECT_EQ(script.remaining(), 0u) << c.name << ": every scripted draw is used, no more";
    }
}

// One value stands for all draws of the shot, resolved to the low or high end of whatever range is
// asked for.
struct BoundCase {
    const char* name;
    bool precise;
    double extreme;  // every draw at the low or the high end of its range
    int32_t armor;
    ShotResult result;
    int32_t damage;
};

// The critical draw is pushed to the same end as the others, so a low run that penetrates ends as
// a critical hit (69 from 69.3) and a high run as a plain hit (119 from 119.7).
TEST_F(ShotRulesTest, PenetrationAndDamageStayWithinTheirBounds) {
    // Penetration 100 draws 77..133; damage 90 draws 69.3..119.7 (safe) or 135..180 (precise).
    // Precision 200 so the hit test passes even at its highest draw.
    const BoundCase cases[] = {
        {"never penetrates 140", false, kHigh, 140, ShotResult::Bounce, 0},
        {"highest draw 133 does not beat 133", false, kHigh, 133, ShotResult::Bounce, 0},
        {"highest draw beats 132", false, kHigh, 132, ShotResult::Hit, 119},
        {"always penetrates 76", false, kLow, 76, ShotResult::HitCritical, 69},
        {"lowest draw 77 does not beat 77", false, kLow, 77, ShotResult::Bounce, 0},
        {"precise damage top", true, kHigh, 0, ShotResult::Hit, 180},
        {"precise damage bottom", true, kLow, 0, ShotResult::HitCritical, 135},
    };
    TankScript& a = MakeTank("attacker");
    TankScript& t = MakeTank("target");
    a.Damage = 90;
    a.Penetration = 100;
    // Even the precise shot keeps 200 - 35 = 165, well above the highest hit draw of 99.
    a.Precision = 200;
    for (const auto& c : cases) {
        // The single value is repeated for as many draws as the shot makes.
        auto& script = battle_test::Install(engine.random(), {c.extreme}, true);
        const auto o = c.precise ? ShotRules::PreciseShot(engine.random(), a, &t, c.armor)
                                 : ShotRules::SafeShot(engine.random(), a, &t, c.armor);
        EXPECT_EQ(o.result, ToByte(c.result)) << c.name;
        EXPECT_EQ(o.damage, c.damage) << c.name;
        // Even a bounce makes the first two draws, so both ranges can be read in every case.
        ASSERT_GE(script.calls.size(), 2u) << c.name;
        const auto& hit = script.calls[0];
        EXPECT_TRUE(hit.integer && hit.lo == 0 && hit.hi == 100) << c.name << ": hit test draws 0..99";
        const auto& pen = script.calls[1];
        EXPECT_FALSE(pen.integer) << c.name;
        EXPECT_FLOAT_EQ(float(pen.lo), 77.f) << c.name;
        EXPECT_FLOAT_EQ(float(pen.hi), 133.f) << c.name;
    }
}

}  // namespace
