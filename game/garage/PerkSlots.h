#pragma once
#include <string_view>

#include "data/PerkId.h"

class Tank;

// A tank's perk slots as the garage fits them: two active slots filled first to last and one
// passive slot. Records keep the stored names; here they are read as PerkId. Only "none" leaves a
// slot free: a text that names no perk reads as no perk, yet it holds its slot, so a perk bought
// never writes over what the record stores. The perk panels and the balance simulator fit through here.
class PerkSlots {
public:
    // The slot's stored text is "none".
    static bool Free(std::string_view slot);
    static PerkId First(const Tank& tank);
    static PerkId Second(const Tank& tank);
    static PerkId Passive(const Tank& tank);

    // The perk is in one of the tank's slots of its kind.
    static bool Carries(const Tank& tank, PerkId perk);
    // Into perk1 when it is free, else into perk2 (over whatever it holds).
    static void FitActive(Tank& tank, PerkId perk);
    // Empties perk1 when it holds the perk, else perk2.
    static void RemoveActive(Tank& tank, PerkId perk);
    static void FitPassive(Tank& tank, PerkId perk);
    static void RemovePassive(Tank& tank);
    // All three slots free.
    static void Clear(Tank& tank);
};
