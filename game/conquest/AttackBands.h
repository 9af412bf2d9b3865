#pragma once
#include <cstdint>

namespace engine {
class Random;
}

// The attack formulas: where a strength falls among the multiples 2u..12u of a territory's power
// unit u, and what that costs the territory (and, for the player, in tanks).
class AttackBands {
public:
    struct Outcome {
        int32_t healthLoss = 0;
        int32_t powerLoss = 0;
        // Tanks of the attack team destroyed for good (the player's attack only).
        int32_t lost = 0;
        // The skirmish to show, 1..7.
        int32_t scene = 1;
    };

    // power / 100 in 32-bit reals, truncated.
    static int32_t PowerUnit(int32_t power);
    // The health loss of the player's attack band, without drawing anything.
    static int32_t ExpectedDamage(int64_t strength, int32_t unit);
    // The player's attack with team strength S; draws the tanks lost where the band does.
    static Outcome Player(int64_t strength, int32_t unit, engine::Random& random);
    // A computer nation's attack with power p; draws the scene where the band does.
    static Outcome Computer(int64_t power, int32_t unit, engine::Random& random);
    // A product or quotient of the formulas, truncated toward zero and kept within 32 bits.
    static int32_t Truncate(double value);
};
