#pragma once
#include "data/PerkId.h"

class Tank;

// A tank's perk slots as the garage fits them: two active slots filled first to last and one
// passive slot. Records keep the stored names; here they are read as PerkId ("none" and any text
// that names no perk is an empty slot). The perk panels and the balance simulator fit through here.
class PerkSlots {
public:
    static PerkId First(const Tank& tank);
    static PerkId Second(const Tank& tank);
    static PerkId Passive(const Tank& tank);

    // The perk is in one of the tank's slots of its kind.
    static bool Carries(const Tank& tank, PerkId perk);
    // Into perk1 when it is empty, else into perk2 (over whatever it holds).
    static void FitActive(Tank& tank, PerkId perk);
    // Empties perk1 when it holds the perk, else perk2.
    static void RemoveActive(Tank& tank, PerkId perk);
    static void FitPassive(Tank& tank, PerkId perk);
    static void RemovePassive(Tank& tank);
    // All three slots empty.
    static void Clear(Tank& tank);
};
