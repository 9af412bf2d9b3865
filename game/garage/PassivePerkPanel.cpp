/*
 * Offers buying when the passive slot is free and selling when it holds the selected perk; another
 * carried perk leaves both buttons off.
 */
#include "garage/PassivePerkPanel.h"

#include <string>

#include "garage/PerkSlots.h"

void PassivePerkPanel::Check(PerkId perk) {
    SetSellable(false);
    const PerkId carried = PerkSlots::Passive(*tank);
    if (carried == PerkId::None) {
        SetBuyable(Affordable());
    } else if (carried == selected) {
        SetSellable(true);
        SetBuyable(false);
        SetCost(std::to_string(Refund(price)));
    }
    // Last, because it must be able to undo the SetBuyable above.
    ApplyLock(perk);
}

void PassivePerkPanel::Fit(Tank& record, PerkId perk) {
    PerkSlots::FitPassive(record, perk);
}

void PassivePerkPanel::Unfit(Tank& record, PerkId /*perk*/) {
    PerkSlots::RemovePassive(record);
}
