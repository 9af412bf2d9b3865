#pragma once
#include <cstdint>

// What a shot does, as the director and the perks compute it and the shell carries it out.
// Stored as one byte; any code above HitStun reads as Hit.
enum class ShotResult : uint8_t {
    Miss = 0,
    Bounce = 1,
    Hit = 2,
    HitCritical = 3,
    Blast = 4,
    HitStun = 5,
};

constexpr uint8_t ToByte(ShotResult r) {
    return static_cast<uint8_t>(r);
}
