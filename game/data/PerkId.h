#pragma once
#include <cstdint>

// The game's perks as the code knows them. A stored perk name is parsed into one of these once
// (PerkTable::Parse) and code switches on it; None is an empty slot ("none") and any text that
// names no perk. Listed in PerkTable's order: the six passive perks, then the twelve active ones.
enum class PerkId : uint8_t {
    None,
    FasterReload,
    FasterRepair,
    BetterAim,
    BetterArmor,
    RefinedShells,
    BetterHullConstruction,
    FieldRepair,
    PreciseShoot,
    Inspiration,
    DoubleShoot,
    IgniteShell,
    Dodge,
    ExplosiveShell,
    StunningShell,
    Smoke,
    MetalCourtain,
    BetterDurablity,
    Focus,
};
