#pragma once
#include <cstdint>

#include "battle/director/ShotRules.h"

// How the shot menu grades a shot: each indicator is filled 0.3, 0.6 or 1.0 and coloured by a
// tone. Aim and penetration run red, yellow, green (green best); damage runs yellow, orange, red
// (red the most damage). All divisions are integer divisions.
class ShootMenuBands {
public:
    enum class Tone { Red, Yellow, Orange, Green };
    struct Band {
        float fill;
        Tone tone;
        bool operator==(const Band&) const = default;
    };

    // Hit chance p: below 70 red, below 85 yellow, else green.
    static constexpr Band Aim(int32_t p) {
        if (p < 70) return {0.3f, Tone::Red};
        if (p < 85) return {0.6f, Tone::Yellow};
        return {1.0f, Tone::Green};
    }
    // The precise shot aims 35 worse.
    static constexpr Band PreciseAim(int32_t p) { return Aim(p - ShotRules::kPreciseAimPenalty); }
    // Penetration against armour: more than 20 short red, 20 or more over green.
    static constexpr Band Penetration(int32_t penetration, int32_t armor) {
        if (penetration < armor - 20) return {0.3f, Tone::Red};
        if (penetration < armor + 20) return {0.6f, Tone::Yellow};
        return {1.0f, Tone::Green};
    }
    // Damage against the target's full hit points, per hundred.
    static constexpr Band SafeDamage(int32_t damage, int32_t maxHp) { return Damage(damage, maxHp / 100); }
    // Per ten thousand: every ordinary target gets the top band.
    static constexpr Band PreciseDamage(int32_t damage, int32_t maxHp) { return Damage(damage, maxHp / 10000); }
    // A perk shell's damage: steps at 2 and 4 times five per hundred of the target's hit points.
    static constexpr Band PerkDamage(int32_t damage, int32_t maxHp) {
        const int32_t a = (maxHp / 100) * 5;
        if (damage < 2 * a) return {0.3f, Tone::Yellow};
        if (damage < 4 * a) return {0.6f, Tone::Orange};
        return {1.0f, Tone::Red};
    }
    // The tone a fill shows: aim and penetration fills, then damage fills.
    static constexpr Tone AimTone(float fill) {
        if (fill <= 0.3f) return Tone::Red;
        if (fill > 0.6f) return Tone::Green;
        return Tone::Yellow;
    }
    static constexpr Tone DamageTone(float fill) {
        if (fill <= 0.3f) return Tone::Yellow;
        if (fill > 0.6f) return Tone::Red;
        return Tone::Orange;
    }

private:
    static constexpr Band Damage(int32_t damage, int32_t unit) {
        if (damage < unit * 10) return {0.3f, Tone::Yellow};
        if (damage < unit * 20) return {0.6f, Tone::Orange};
        return {1.0f, Tone::Red};
    }
};
