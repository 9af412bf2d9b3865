/*
 * Resolves an aimed shot as a chain of random draws: hit test, penetration against armor, damage,
 * then critical. A failed stage returns at once with zero damage, so the later draws are not made
 * and how many are taken from the caller's Random depends on the outcome.
 */
#include "battle/director/ShotRules.h"

#include "battle/tank/TankScript.h"
#include "core/Random.h"

int32_t ShotRules::HitChance(const TankScript& attacker, const TankScript* target) {
    int32_t c = attacker.Precision;
    // Halving comes before the flat changes: Precision 70 with a destroyed gun, stunned crew and a
    // smoked target gives 35 - 15 - 30 = -10. The result is not clamped.
    if (attacker.GunDestroyed) c /= 2;
    if (attacker.CrewStunned) c -= 15;
    if (target && target->smokethrowed) c -= 30;
    if (attacker.focus) c += 25;
    return c;
}

bool ShotRules::HitTest(engine::Random& random, int32_t chance) {
    // The comparison is inclusive, so chance 0 still hits on a draw of 0, while a negative chance
    // always misses.
    return random.Range(0, 100) <= chance;
}

float ShotRules::PenetrationDraw(engine::Random& random, int32_t penetration) {
    const float p = static_cast<float>(penetration);
    return random.Range(p * kPenetrationLow, p * kPenetrationHigh);
}

int32_t ShotRules::DamageDraw(engine::Random& random, int32_t damage, float lo, float hi) {
    const float d = static_cast<float>(damage);
    return static_cast<int32_t>(random.Range(d * lo, d * hi));
}

ShotRules::Outcome ShotRules::SafeShot(engine::Random& random, const TankScript& attacker, const TankScript* target,
                                       int32_t armor) {
    if (!HitTest(random, HitChance(attacker, target))) return {ToByte(ShotResult::Miss), 0};
    // A draw exactly equal to armor bounces.
    if (PenetrationDraw(random, attacker.Penetration) <= static_cast<float>(armor)) {
        return {ToByte(ShotResult::Bounce), 0};
    }
    const int32_t damage = DamageDraw(random, attacker.Damage, kSafeDamageLow, kSafeDamageHigh);
    // A critical changes only the result byte; the damage is already drawn.
    const bool critical = random.Range(0, 100) < 6;
    return {ToByte(critical ? ShotResult::HitCritical : ShotResult::Hit), damage};
}

ShotRules::Outcome ShotRules::PreciseShot(engine::Random& random, const TankScript& attacker, const TankScript* target,
                                          int32_t armor) {
    // A HitChance of 70 is tested here as 35.
    if (!HitTest(random, HitChance(attacker, target) - kPreciseAimPenalty)) return {ToByte(ShotResult::Miss), 0};
    if (PenetrationDraw(random, attacker.Penetration) <= static_cast<float>(armor)) {
        return {ToByte(ShotResult::Bounce), 0};
    }
    const int32_t damage = DamageDraw(random, attacker.Damage, kPreciseDamageLow, kPreciseDamageHigh);
    const bool critical = random.Range(0, 100) < 31;
    return {ToByte(critical ? ShotResult::HitCritical : ShotResult::Hit), damage};
}
