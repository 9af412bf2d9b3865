/*
 * Turns a shot's one-byte result into the five booleans that a tank passes to its shell when
 * firing.
 */
#pragma once
#include <cstdint>

#include "battle/tank/ShotResult.h"

// A result code decoded into the flags a shell is initialised with.
struct ShotFlags {
    bool miss = false;
    bool penetrate = true;
    bool criticalhit = false;
    bool explode = false;
    bool stun = false;

    static constexpr ShotFlags Decode(uint8_t result) {
        switch (static_cast<ShotResult>(result)) {
            case ShotResult::Miss:
                // Values fill the fields in declaration order, so moving a field changes every
                // case. A miss leaves penetrate true: test miss first.
                return {true, true, false, false, false};
            case ShotResult::Bounce:
                return {false, false, false, false, false};
            case ShotResult::Hit:
                return {false, true, false, false, false};
            case ShotResult::HitCritical:
                return {false, true, true, false, false};
            case ShotResult::Blast:
                return {false, false, false, true, false};
            case ShotResult::HitStun:
                return {false, true, false, false, true};
        }
        // Codes above 5 match no case: 9 decodes like Hit.
        return {false, true, false, false, false};
    }
};
