/*
 * Reads and rewrites the perk names stored in a tank's slots. Queries turn the text into a PerkId,
 * and changes go through Write, which stores the table's name for the perk. No change is ever
 * refused, so callers test Free or Carries first.
 */
#include "garage/PerkSlots.h"

#include <string>

#include "data/PerkTable.h"
#include "data/Tank.h"

namespace {

void Write(std::string& slot, PerkId perk) {
    slot = std::string(PerkTable::Name(perk));
}

}  // namespace

bool PerkSlots::Free(std::string_view slot) {
    return slot == PerkTable::None;
}

PerkId PerkSlots::First(const Tank& tank) {
    return PerkTable::Parse(tank.perk1);
}

PerkId PerkSlots::Second(const Tank& tank) {
    return PerkTable::Parse(tank.perk2);
}

PerkId PerkSlots::Passive(const Tank& tank) {
    return PerkTable::Parse(tank.passiveperk);
}

bool PerkSlots::Carries(const Tank& tank, PerkId perk) {
    // Without this, a slot whose text names no perk would count as carrying None.
    if (perk == PerkId::None) return false;
    if (PerkTable::IsPassive(perk)) return Passive(tank) == perk;
    return First(tank) == perk || Second(tank) == perk;
}

void PerkSlots::FitActive(Tank& tank, PerkId perk) {
    Write(Free(tank.perk1) ? tank.perk1 : tank.perk2, perk);
}

void PerkSlots::RemoveActive(Tank& tank, PerkId perk) {
    // With the same perk in both slots only perk1 is emptied, and the other copy stays.
    Write(First(tank) == perk ? tank.perk1 : tank.perk2, PerkId::None);
}

void PerkSlots::FitPassive(Tank& tank, PerkId perk) {
    Write(tank.passiveperk, perk);
}

void PerkSlots::RemovePassive(Tank& tank) {
    Write(tank.passiveperk, PerkId::None);
}

void PerkSlots::Clear(Tank& tank) {
    for (std::string* slot : {&tank.perk1, &tank.perk2, &tank.passiveperk}) Write(*slot, PerkId::None);
}
