/*
 * Pins down the attack table of AttackBands: an attacker's strength, measured in units of a
 * hundredth of the defender's power, selects a band that sets the health loss, the power loss, the
 * tanks lost and the result scene. Table-driven cases feed scripted draws to the random source, so
 * each band edge has an exact expected outcome. A seeded run then covers the drawn ranges, and the
 * last test covers truncation and 32-bit limits.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "conquest/AttackBands.h"
#include "core/Random.h"

namespace {

// One attack and its expected outcome. The draws must match in number what the band consumes,
// since the test also requires the script to be used up; the bands that lose all three tanks take
// an empty list.
struct PlayerCase {
    const char* band;
    int64_t strength;
    int32_t power;
    std::deque<double> draws;
    int32_t healthLoss, powerLoss, lost, scene;
};

// Power 25000 gives u = 250: the bands start at 500, 1000, 1500, 2000, 2500 and 3000.
TEST(AttackBandsTest, ThePlayersAttackFollowsItsBandWithEveryDrawnValue) {
    const std::vector<PlayerCase> cases{
        {"12u exactly, nothing lost", 3000, 25000, {0}, 45, 3900, 0, 7},
        {"12u, one lost", 3000, 25000, {1}, 45, 3900, 1, 6},
        {"just below 12u", 2999, 25000, {1}, 35, 3598, 1, 6},
        {"10u, two lost", 2500, 25000, {2}, 35, 3000, 2, 5},
        {"8u, one lost", 2000, 25000, {1}, 25, 2200, 1, 6},
        {"8u, two lost", 2499, 25000, {2}, 25, 2748, 2, 5},
        {"6u, two lost", 1500, 25000, {2}, 20, 1500, 2, 5},
        {"6u, three lost", 1999, 25000, {3}, 20, 1999, 3, 4},
        {"4u, two lost", 1000, 25000, {2}, 15, 833, 2, 3},
        {"4u, three lost", 1499, 25000, {3}, 15, 1249, 3, 2},
        {"2u: all lost, nothing drawn", 500, 25000, {}, 10, 384, 3, 2},
        {"below 2u: no health, all lost", 499, 25000, {}, 0, 299, 3, 1},
        {"no team at all", 0, 25000, {}, 0, 0, 3, 1},
        // u is truncated: power 199 gives u = 1, so a strength of 12 is already the top band.
        {"a tiny power unit", 12, 199, {0}, 45, 15, 0, 7},
        {"no power: every team is at the top", 1, 0, {0}, 45, 1, 0, 7},
    };
    // The expected power losses scale the strength by a factor of the band and drop the fraction:
    // 2999 in the 10u band gives 2999 * 1.2 = 3598.8, so 3598, while 1499 in the 4u band gives
    // 1499 / 1.2 = 1249.1, so 1249.
    for (const PlayerCase& c : cases) {
        engine::Random random;
        auto& script = random.Script(c.draws);
        const auto o = AttackBands::Player(c.strength, AttackBands::PowerUnit(c.power), random);
        EXPECT_EQ(o.healthLoss, c.healthLoss) << c.band;
        EXPECT_EQ(o.powerLoss, c.powerLoss) << c.band;
        EXPECT_EQ(o.lost, c.lost) << c.band;
        EXPECT_EQ(o.scene, c.scene) << c.band;
        EXPECT_EQ(script.remaining(), 0u) << c.band << ": every draw is used, and no more";
        // The forecast takes no random source, so it has to agree with the attack whatever was
        // drawn.
        EXPECT_EQ(AttackBands::ExpectedDamage(c.strength, AttackBands::PowerUnit(c.power)), c.healthLoss) << c.band;
    }
}

// The draws are over both ends of the ranges the table shows, never beyond.
TEST(AttackBandsTest, TheTanksLostAreDrawnOverTheWholeRangeOfTheBand) {
    struct Range {
        int64_t strength;
        int32_t low, high;
    };
    for (const Range& r : std::vector<Range>{{3000, 0, 1}, {2500, 1, 2}, {2000, 1, 2}, {1500, 2, 3}, {1000, 2, 3}}) {
        // A fixed seed keeps the run repeatable.
        engine::Random random(7);
        std::vector<bool> seen(4, false);
        for (int i = 0; i < 400; ++i) {
            const int32_t lost = AttackBands::Player(r.strength, 250, random).lost;
            ASSERT_GE(lost, r.low) << r.strength;
            ASSERT_LE(lost, r.high) << r.strength;
            seen[static_cast<size_t>(lost)] = true;
        }
        // The bounds above would also pass if one value came up all the time, so both ends must
        // have been seen.
        EXPECT_TRUE(seen[static_cast<size_t>(r.low)] && seen[static_cast<size_t>(r.high)]) << r.strength;
    }
}

struct ComputerCase {
    int32_t power;
    std::deque<double> draws;
    int32_t healthLoss, powerLoss, scene;
};

TEST(AttackBandsTest, AComputerAttackFollowsItsBandWithEveryDrawnValue) {
    const std::vector<ComputerCase> cases{
        {3000, {0}, 10, 3900, 7}, {3000, {1}, 10, 3900, 6}, {2500, {1}, 7, 3000, 6}, {2500, {0}, 7, 3000, 5},
        {2999, {2}, 7, 3598, 5},  {2000, {1}, 5, 2200, 6},  {2000, {2}, 5, 2200, 5}, {1500, {2}, 3, 1500, 5},
        {1999, {0}, 3, 1999, 4},  {1500, {1}, 3, 1500, 4},  {1000, {2}, 2, 833, 3},  {1499, {1}, 2, 1249, 2},
        {500, {}, 1, 384, 2},     {999, {}, 1, 768, 2},     {499, {}, 0, 356, 1},
    };
    // The scene does not simply follow the draw here: in the 10u band a 1 gives scene 6, while 0
    // and 2 both give 5.
    for (const ComputerCase& c : cases) {
        engine::Random random;
        auto& script = random.Script(c.draws);
        const auto o = AttackBands::Computer(c.power, 250, random);
        EXPECT_EQ(o.healthLoss, c.healthLoss) << c.power;
        EXPECT_EQ(o.powerLoss, c.powerLoss) << c.power;
        EXPECT_EQ(o.scene, c.scene) << c.power;
        EXPECT_EQ(script.remaining(), 0u) << c.power;
    }
}

TEST(AttackBandsTest, PowerUnitsAndProductsTruncateAndStayWithin32Bits) {
    EXPECT_EQ(AttackBands::PowerUnit(25000), 250);
    EXPECT_EQ(AttackBands::PowerUnit(25099), 250);
    EXPECT_EQ(AttackBands::PowerUnit(99), 0);
    // Truncation goes toward zero: -2.5 becomes -2, where rounding down would give -3.
    EXPECT_EQ(AttackBands::PowerUnit(-250), -2);
    EXPECT_EQ(AttackBands::Truncate(-3.9), -3);
    EXPECT_EQ(AttackBands::Truncate(1e12), INT32_MAX);
    engine::Random random;
    random.Script({0});
    // A team far beyond 32 bits still settles in the top band with the largest loss there is.
    const auto o = AttackBands::Player(int64_t{3} * INT32_MAX, 250, random);
    // The strength is 6442450941, so the band has to be chosen in 64 bits; only the resulting loss
    // is held to the 32-bit maximum.
    EXPECT_EQ(o.healthLoss, 45);
    EXPECT_EQ(o.powerLoss, INT32_MAX);
}

}  // namespace
