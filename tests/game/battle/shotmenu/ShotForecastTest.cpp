// The numbers the shot menu shows beside its gauges are the shots' own odds: counted here by
// playing the shot rules through every hit draw and along the penetration and damage draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShootMenuWorld.h"
#include "battle/director/ShotRules.h"
#include "battle/shotmenu/ShotForecast.h"
#include "game/battle/DrawScript.h"

namespace {

using battle_test::kHigh;
using battle_test::kLow;
using battle_test::ShootMenuWorld;

struct Pair {
    const char* why;
    int32_t precision;
    bool gunDestroyed, stunned, focused, targetSmoke;
    int32_t damage, penetration, armor, targetMaxHp;
};

const std::vector<Pair>& Pairs() {
    static const std::vector<Pair> pairs{
        {"an even match", 65, false, false, false, false, 90, 75, 75, 720},
        {"a destroyed gun halves the aim", 80, true, false, false, false, 90, 75, 60, 720},
        {"stunned but focused", 70, false, true, true, false, 140, 120, 110, 1400},
        {"the target hides in smoke", 65, false, false, false, true, 60, 60, 40, 500},
        {"a sure hit", 130, false, false, false, false, 200, 150, 90, 1600},
        {"no hope of a hit", 10, false, true, false, true, 90, 75, 75, 720},
        {"too thick to go through", 75, false, false, false, false, 90, 100, 140, 720},
        {"through every time", 75, false, false, false, false, 90, 100, 76, 720},
        {"armour at the draw's very top", 75, false, false, false, false, 90, 100, 133, 720},
        {"a slim chance", 75, false, false, false, false, 90, 100, 132, 720},
    };
    return pairs;
}

class ShotForecastTest : public ::testing::Test {
protected:
    void SetUp() override {
        ready = &w.RunToPlayerTurn();
        target = &w.world.Enemy(0);
    }
    void Arrange(const Pair& p) {
        ready->Precision = p.precision;
        ready->GunDestroyed = p.gunDestroyed;
        ready->CrewStunned = p.stunned;
        ready->focus = p.focused;
        ready->Damage = p.damage;
        ready->Penetration = p.penetration;
        target->smokethrowed = p.targetSmoke;
        target->Armor = p.armor;
        target->MaxHP = p.targetMaxHp;
        w.menu->InializeMenu(target->Armor, target, PerkId::None, PerkId::None, 0, 0);
    }
    // One shot with scripted draws: hit draw, penetration draw, damage draw, no critical.
    ShotRules::Outcome Play(bool precise, double hit, double pen, double dmg) {
        engine::Random& r = w.world.engine.random();
        battle_test::Install(r, {hit, pen, dmg, 99});
        return precise ? ShotRules::PreciseShot(r, *ready, target, target->Armor)
                       : ShotRules::SafeShot(r, *ready, target, target->Armor);
    }

    ShootMenuWorld w;
    TankScript* ready = nullptr;
    TankScript* target = nullptr;
};

TEST_F(ShotForecastTest, TheNumbersAreTheShotsOwnOdds) {
    for (const Pair& p : Pairs()) {
        for (const bool precise : {false, true}) {
            SCOPED_TRACE(std::string(p.why) + (precise ? ", strong shot" : ", shot"));
            Arrange(p);
            const ShotForecast::Shot f = precise ? w.menu->PreciseForecast() : w.menu->SafeForecast();

            // Every one of the hit test's draws, the penetration draw at its top so a hit shows.
            int hits = 0;
            for (int v = 0; v < 100; ++v) {
                if (Play(precise, v, kHigh, kLow).result != ToByte(ShotResult::Miss)) ++hits;
            }
            EXPECT_EQ(f.hitPercent, hits);

            // Along the penetration draw's range, with a gun that cannot miss so every draw is a hit
            // (the aim does not enter penetration or damage).
            ready->Precision = 200;
            const float lo = static_cast<float>(p.penetration) * ShotRules::kPenetrationLow;
            const float hi = static_cast<float>(p.penetration) * ShotRules::kPenetrationHigh;
            const bool anyThrough = Play(precise, kLow, kHigh, kLow).result != ToByte(ShotResult::Bounce);
            const bool allThrough = Play(precise, kLow, kLow, kLow).result != ToByte(ShotResult::Bounce);
            constexpr int kSteps = 2000;
            int through = 0;
            for (int i = 0; i < kSteps; ++i) {
                const double at = lo + (hi - lo) * (i + 0.5) / kSteps;
                if (Play(precise, kLow, at, kLow).result != ToByte(ShotResult::Bounce)) ++through;
            }
            const double share = 100.0 * through / kSteps;
            EXPECT_EQ(f.penetrationPercent == 0, !anyThrough) << "0% only when nothing gets through";
            EXPECT_EQ(f.penetrationPercent == 100, allThrough) << "100% only when everything does";
            if (anyThrough && !allThrough) {
                EXPECT_NEAR(f.penetrationPercent, share, 1.0);
            }
            EXPECT_EQ(f.penetration.text, f.penetrationPercent == 0
                                              ? std::string("won't penetrate")
                                              : std::to_string(f.penetrationPercent) + "% to penetrate");

            // The damage draw's two ends, on a hit that goes through.
            if (anyThrough) {
                EXPECT_EQ(f.damageLow, Play(precise, kLow, kHigh, kLow).damage);
                EXPECT_EQ(f.damageHigh, Play(precise, kLow, kHigh, kHigh).damage);
            }
            EXPECT_EQ(f.aim.text, std::to_string(hits) + "% to hit");
            EXPECT_EQ(f.damage.text, std::to_string(f.damageLow) + "\u2013" + std::to_string(f.damageHigh) + " damage");
        }
    }
}

TEST_F(ShotForecastTest, EachGaugeShowsTheBandOfTheNumbersBesideIt) {
    for (const Pair& p : Pairs()) {
        SCOPED_TRACE(p.why);
        Arrange(p);
        const int32_t chance = w.menu->GetTruePrecision();
        const ShotForecast::Shot safe = w.menu->SafeForecast();
        const ShotForecast::Shot strong = w.menu->PreciseForecast();
        // The same inputs as the numbers: the hit chance, damage against hit points, penetration
        // against the armour the menu opened with.
        EXPECT_EQ(safe.aim.band, ShootMenuBands::Aim(chance));
        EXPECT_EQ(strong.aim.band, ShootMenuBands::PreciseAim(chance));
        EXPECT_EQ(safe.damage.band, ShootMenuBands::SafeDamage(p.damage, p.targetMaxHp));
        EXPECT_EQ(strong.damage.band, ShootMenuBands::PreciseDamage(p.damage, p.targetMaxHp));
        EXPECT_EQ(safe.penetration.band, ShootMenuBands::Penetration(p.penetration, p.armor));
        EXPECT_EQ(strong.penetration.band, safe.penetration.band);
        // And what the menu's gauges show is that band.
        EXPECT_FLOAT_EQ(w.menu->safeShootAIM_Fill->fillAmount, safe.aim.band.fill);
        EXPECT_FLOAT_EQ(w.menu->strongShootAIM_Fill->fillAmount, strong.aim.band.fill);
        EXPECT_FLOAT_EQ(w.menu->safeShootDMG_Fill->fillAmount, safe.damage.band.fill);
        EXPECT_FLOAT_EQ(w.menu->strongShootPEN_Fill->fillAmount, strong.penetration.band.fill);
        // A green aim never reads below the band's 85, a red one never above 70.
        if (safe.aim.band.tone == ShootMenuBands::Tone::Green) {
            EXPECT_GE(safe.hitPercent, 86);
        }
        if (safe.aim.band.tone == ShootMenuBands::Tone::Red) {
            EXPECT_LE(safe.hitPercent, 70);
        }
    }
}

TEST(ShotForecastWords, ReadAsPlainWords) {
    const ShotForecast::Shot f = ShotForecast::Safe(65, 90, 720, 75, 75);
    EXPECT_EQ(f.aim.text, "66% to hit");
    EXPECT_EQ(f.damage.text, "69\u2013119 damage");
    EXPECT_EQ(f.penetration.text, "58% to penetrate");
    EXPECT_EQ(ShotForecast::Safe(65, 90, 720, 100, 140).penetration.text, "won't penetrate");
    EXPECT_EQ(ShotForecast::Precise(65, 90, 720, 75, 75).aim.text, "31% to hit");
    EXPECT_EQ(ShotForecast::Precise(65, 90, 720, 75, 75).damage.text, "135\u2013180 damage");
}

}  // namespace
