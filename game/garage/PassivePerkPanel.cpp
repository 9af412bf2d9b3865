/*
 * Applies the perk panel's buying and selling to the single passive slot, offering a purchase when
 * it is free and a refund when it holds the selected perk.
 */
#include "garage/PassivePerkPanel.h"

#include <string>

#include "garage/PerkSlots.h"

void PassivePerkPanel::Check(PerkId perk) {
    SetSellable(false);
    if (PerkSlots::Free(tank->passiveperk)) {
        SetBuyable(Affordable());
    } else if (PerkSlots::Passive(*tank) == selected) {
        SetSellable(true);
        SetBuyable(false);
        SetCost(std::to_string(Refund(price)));
    }
    // Comes last so that a lock overrides the buying and the cost set above.
    ApplyLock(perk);
}

void PassivePerkPanel::Fit(Tank& record, PerkId perk) {
    PerkSlots::FitPassive(record, perk);
}

void PassivePerkPanel::Unfit(Tank& record, PerkId /*perk*/) {
    PerkSlots::RemovePassive(record);
}
