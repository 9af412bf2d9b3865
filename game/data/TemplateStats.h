#pragma once
#include <cstdint>

// The stats a tank kind's battle template starts its TankScript with (the kind's reference stats).
struct TemplateStats {
    int32_t MaxHP = 720;
    int32_t Damage = 90;
    int32_t Precision = 65;
    int32_t Armor = 75;
    float ReloadTime = 7;
    int32_t Penetration = 75;
};
