#pragma once
#include <cstdint>

// The six stats of a tank, each with its upgrade track. StatTable ties each to where records,
// templates and the store keep it.
enum class TankStat : uint8_t { Health, Damage, Precision, Armor, ReloadTime, Penetration };
