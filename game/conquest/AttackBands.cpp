/*
 * Turns an attack's strength into losses by comparing it with multiples of the territory's power
 * unit. The bands are tested from the highest down and the first match wins, so the order of the
 * tests matters. Player takes its health loss from ExpectedDamage, which keeps the forecast and
 * the real attack equal, while Computer has its own smaller figures and reports no lost tanks.
 */
#include "conquest/AttackBands.h"

#include <cmath>
#include <limits>

#include "core/Random.h"

namespace {

// An integer draw with both ends included, as the band tables read.
int32_t Draw(engine::Random& random, int32_t low, int32_t high) {
    // The upper end passed to Range is exclusive, hence the + 1: Draw(random, 1, 2) can give 1 or
    // 2.
    return random.Range(low, high + 1);
}

}  // namespace

// A power of 250 gives 2. A power from 0 to 99 gives 0, which puts all thresholds at 0, so a
// strength of 0 or more falls in the top band.
int32_t AttackBands::PowerUnit(int32_t power) {
    return Truncate(static_cast<double>(static_cast<float>(power) / 100.f));
}

int32_t AttackBands::Truncate(double value) {
    // Casting NaN or an out-of-range double to an integer is undefined in C++, so these cases are
    // settled before the cast.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

int32_t AttackBands::ExpectedDamage(int64_t s, int32_t unit) {
    // Widened to 64 bits so that 12 * u cannot overflow, whatever the unit.
    const int64_t u = unit;
    if (s >= 12 * u) return 45;
    if (s >= 10 * u) return 35;
    if (s >= 8 * u) return 25;
    if (s >= 6 * u) return 20;
    if (s >= 4 * u) return 15;
    if (s >= 2 * u) return 10;
    return 0;
}

AttackBands::Outcome AttackBands::Player(int64_t s, int32_t unit, engine::Random& random) {
    const int64_t u = unit;
    const auto S = static_cast<double>(s);
    Outcome o;
    // For u = 10 and s = 85 the 8u band applies: 25 health, 93 power (85 * 1.1 = 93.5, truncated)
    // and 1 or 2 tanks lost.
    o.healthLoss = ExpectedDamage(s, unit);
    if (s >= 12 * u) {
        o.powerLoss = Truncate(S * 1.3);
        o.lost = Draw(random, 0, 1);
        o.scene = o.lost == 0 ? 7 : 6;
    } else if (s >= 10 * u) {
        o.powerLoss = Truncate(S * 1.2);
        o.lost = Draw(random, 1, 2);
        o.scene = o.lost == 1 ? 6 : 5;
    } else if (s >= 8 * u) {
        o.powerLoss = Truncate(S * 1.1);
        o.lost = Draw(random, 1, 2);
        o.scene = o.lost == 1 ? 6 : 5;
    } else if (s >= 6 * u) {
        o.powerLoss = Truncate(S);
        o.lost = Draw(random, 2, 3);
        o.scene = o.lost == 2 ? 5 : 4;
    } else if (s >= 4 * u) {
        o.powerLoss = Truncate(S / 1.2);
        o.lost = Draw(random, 2, 3);
        o.scene = o.lost == 2 ? 3 : 2;
    } else if (s >= 2 * u) {
        o.powerLoss = Truncate(S / 1.3);
        o.lost = 3;
        o.scene = 2;
    } else {
        // This row alone is worked in 32-bit reals.
        o.powerLoss = Truncate(static_cast<double>((static_cast<float>(s) / 100.f) * 60.f));
        o.lost = 3;
        o.scene = 1;
    }
    return o;
}

AttackBands::Outcome AttackBands::Computer(int64_t p, int32_t unit, engine::Random& random) {
    const int64_t u = unit;
    const auto P = static_cast<double>(p);
    Outcome o;
    if (p >= 12 * u) {
        o.healthLoss = 10;
        o.powerLoss = Truncate(P * 1.3);
        o.scene = Draw(random, 0, 1) == 0 ? 7 : 6;
    } else if (p >= 10 * u) {
        o.healthLoss = 7;
        o.powerLoss = Truncate(P * 1.2);
        // One value in three selects scene 6, where the player's matching band selects it on one
        // value in two.
        o.scene = Draw(random, 0, 2) == 1 ? 6 : 5;
    } else if (p >= 8 * u) {
        o.healthLoss = 5;
        o.powerLoss = Truncate(P * 1.1);
        o.scene = Draw(random, 0, 2) == 1 ? 6 : 5;
    } else if (p >= 6 * u) {
        o.healthLoss = 3;
        o.powerLoss = Truncate(P);
        o.scene = Draw(random, 0, 2) == 2 ? 5 : 4;
    } else if (p >= 4 * u) {
        o.healthLoss = 2;
        o.powerLoss = Truncate(P / 1.2);
        o.scene = Draw(random, 1, 2) == 2 ? 3 : 2;
    } else if (p >= 2 * u) {
        o.healthLoss = 1;
        o.powerLoss = Truncate(P / 1.3);
        o.scene = 2;
    } else {
        // The lowest band draws nothing and leaves healthLoss at its default of 0.
        o.powerLoss = Truncate(P / 1.4);
        o.scene = 1;
    }
    return o;
}
