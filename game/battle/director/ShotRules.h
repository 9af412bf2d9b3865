#pragma once
#include <cstdint>

#include "battle/tank/ShotResult.h"

namespace engine {
class Random;
}

class TankScript;

// The draws every aimed shot shares: hit chance, hit test, penetration and the safe-shot result.
// Stats are 32-bit reals, results truncated toward zero.
class ShotRules {
public:
    struct Outcome {
        uint8_t result = 0;
        int32_t damage = 0;
    };

    // The draws' factors, shared with what the shot menu promises.
    static constexpr float kPenetrationLow = 0.77f, kPenetrationHigh = 1.33f;
    static constexpr float kSafeDamageLow = 0.77f, kSafeDamageHigh = 1.33f;
    static constexpr float kPreciseDamageLow = 1.5f, kPreciseDamageHigh = 2.0f;
    // The precise shot aims this much worse.
    static constexpr int32_t kPreciseAimPenalty = 35;

    // Precision (halved with a destroyed gun), -15 stunned crew, -30 target in smoke, +25 focused.
    static int32_t HitChance(const TankScript& attacker, const TankScript* target);
    // An integer draw 0..99 at most the chance.
    static bool HitTest(engine::Random& random, int32_t chance);
    // Penetration x 0.77 .. x 1.33, both ends included.
    static float PenetrationDraw(engine::Random& random, int32_t penetration);
    // trunc(real draw Damage x lo .. Damage x hi).
    static int32_t DamageDraw(engine::Random& random, int32_t damage, float lo, float hi);

    // Miss, Bounce, or a Hit (HitCritical below 6 of 100) with damage Damage x 0.77 .. x 1.33.
    static Outcome SafeShot(engine::Random& random, const TankScript& attacker, const TankScript* target,
                            int32_t armor);
    // Hits at chance - 35, damage Damage x 1.5 .. x 2.0, critical below 31 of 100.
    static Outcome PreciseShot(engine::Random& random, const TankScript& attacker, const TankScript* target,
                               int32_t armor);
};
