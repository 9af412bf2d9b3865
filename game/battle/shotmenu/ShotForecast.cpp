/*
 * Turns hit chance, damage, penetration and armour into the percentages, damage range and captions
 * shown beside the shot gauges. Safe and Precise pick the bands and damage factors for their kind
 * of shot, and both hand over to Make, which computes the numbers first and then builds the texts
 * from them. It keeps no state, so equal inputs give equal forecasts.
 */
#include "battle/shotmenu/ShotForecast.h"

#include <algorithm>
#include <cmath>

#include "battle/director/ShotRules.h"

int32_t ShotForecast::HitPercent(int32_t chance) {
    // Draws start at 0, so a chance of 65 covers 66 of them. A chance of -1 or less gives 0, and
    // 99 or more gives 100.
    return std::clamp(chance + 1, 0, 100);
}

int32_t ShotForecast::PenetrationPercent(int32_t penetration, int32_t armor) {
    // The same reals the draw is made from.
    const float p = static_cast<float>(penetration);
    const float low = p * ShotRules::kPenetrationLow, high = p * ShotRules::kPenetrationHigh;
    const float a = static_cast<float>(armor);
    // Armour equal to the top of the range counts as no penetration, while armour equal to the
    // bottom still falls through to the share. Past both tests low <= a < high holds, so the
    // division below can't be by zero.
    if (high <= a) return 0;
    if (low > a) return 100;
    // With a range of 80 to 120 and armour 110, the share is 10 / 40 * 100 = 25.
    const float share = (high - a) / (high - low) * 100.f;
    // A slim chance still reads as a chance, a near certainty not as a certainty.
    return std::clamp(static_cast<int32_t>(std::floor(share)), 1, 99);
}

std::string ShotForecast::HitText(int32_t percent) {
    return std::to_string(percent) + "% to hit";
}

std::string ShotForecast::DamageText(int32_t low, int32_t high) {
    return std::to_string(low) + "\u2013" + std::to_string(high) + " damage";
}

std::string ShotForecast::PenetrationText(int32_t percent) {
    return percent == 0 ? kWontPenetrate : std::to_string(percent) + "% to penetrate";
}

ShotForecast::Shot ShotForecast::Make(int32_t chance, ShootMenuBands::Band aim, int32_t damage,
                                      ShootMenuBands::Band damageBand, float low, float high, int32_t penetration,
                                      int32_t armor) {
    Shot s;
    s.hitPercent = HitPercent(chance);
    // trunc of the damage draw's two ends, as ShotRules::DamageDraw makes it.
    const float d = static_cast<float>(damage);
    s.damageLow = static_cast<int32_t>(d * low);
    s.damageHigh = static_cast<int32_t>(d * high);
    s.penetrationPercent = PenetrationPercent(penetration, armor);
    s.aim = {aim, HitText(s.hitPercent)};
    s.damage = {damageBand, DamageText(s.damageLow, s.damageHigh)};
    s.penetration = {ShootMenuBands::Penetration(penetration, armor), PenetrationText(s.penetrationPercent)};
    return s;
}

ShotForecast::Shot ShotForecast::Safe(int32_t chance, int32_t damage, int32_t targetMaxHp, int32_t penetration,
                                      int32_t armor) {
    return Make(chance, ShootMenuBands::Aim(chance), damage, ShootMenuBands::SafeDamage(damage, targetMaxHp),
                ShotRules::kSafeDamageLow, ShotRules::kSafeDamageHigh, penetration, armor);
}

ShotForecast::Shot ShotForecast::Precise(int32_t chance, int32_t damage, int32_t targetMaxHp, int32_t penetration,
                                         int32_t armor) {
    // The penalty comes off before the hit percentage is made, while PreciseAim receives the
    // chance without it. A penalty larger than the chance is harmless here, since HitPercent stops
    // at 0.
    return Make(chance - ShotRules::kPreciseAimPenalty, ShootMenuBands::PreciseAim(chance), damage,
                ShootMenuBands::PreciseDamage(damage, targetMaxHp), ShotRules::kPreciseDamageLow,
                ShotRules::kPreciseDamageHigh, penetration, armor);
}
