#pragma once
#include <cstdint>
#include <string_view>

class Tank;
class TankReference;

namespace engine {
class Log;
}

// Brings a tank read from saved data within sound bounds (ProfileKeys): a level outside 1..5, a
// negative stat, price or cost, a tier outside 1..4 or a reload time that is no number would
// otherwise reach the upgrades, the shop or the battle. Each value changed is named in a warning
// that starts with `source` and names the key of `slot`.
class TankRepair {
public:
    static void Repair(Tank& tank, int32_t slot, TankReference& reference, std::string_view source, engine::Log& log);
};
