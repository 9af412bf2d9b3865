#pragma once
#include <cstdint>
#include <string>

#include "battle/shotmenu/ShootMenuBands.h"

// What the safe and the precise shot promise against a target, as the shot menu shows it: each
// gauge's band and, beside it, the plain numbers behind it. Band and words are made here from the
// same hit chance, damage and armour, and the numbers follow the shot's own draws (ShotRules), so
// a gauge, its words and the shot can never disagree.
class ShotForecast {
public:
    struct Gauge {
        ShootMenuBands::Band band;
        std::string text;
    };
    struct Shot {
        Gauge aim, damage, penetration;
        // Percent of hit draws that hit; the damage a penetrating hit can do; percent of
        // penetration draws that go through the armour.
        int32_t hitPercent = 0;
        int32_t damageLow = 0, damageHigh = 0;
        int32_t penetrationPercent = 0;
    };

    static constexpr const char* kWontPenetrate = "won't penetrate";

    // chance: the attacker's hit chance against the target (ShotRules::HitChance).
    static Shot Safe(int32_t chance, int32_t damage, int32_t targetMaxHp, int32_t penetration, int32_t armor);
    static Shot Precise(int32_t chance, int32_t damage, int32_t targetMaxHp, int32_t penetration, int32_t armor);

    // How many of the hit test's 100 integer draws (0..99) are at most the chance.
    static int32_t HitPercent(int32_t chance);
    // The share of the penetration draw's range above the armour, in whole percent: 0 only when
    // no draw gets through, 100 only when every draw does.
    static int32_t PenetrationPercent(int32_t penetration, int32_t armor);

    static std::string HitText(int32_t percent);
    static std::string DamageText(int32_t low, int32_t high);
    static std::string PenetrationText(int32_t percent);

private:
    static Shot Make(int32_t chance, ShootMenuBands::Band aim, int32_t damage, ShootMenuBands::Band damageBand,
                     float low, float high, int32_t penetration, int32_t armor);
};
