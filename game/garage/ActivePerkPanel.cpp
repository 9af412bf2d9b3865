#include "garage/ActivePerkPanel.h"

#include <string>

#include "garage/PerkSlots.h"

void ActivePerkPanel::Check(PerkId perk) {
    SetSellable(false);
    const bool firstFree = PerkSlots::Free(tank->perk1);
    const bool secondFree = PerkSlots::Free(tank->perk2);
    // NOLINTNEXTLINE(bugprone-branch-clone): both slots empty buys before the sell case is tried
    if (firstFree && secondFree) {
        SetBuyable(Affordable());
    } else if (PerkSlots::Carries(*tank, selected)) {
        SetSellable(true);
        SetBuyable(false);
        SetCost(std::to_string(Refund(price)));
    } else if (firstFree || secondFree) {
        SetBuyable(Affordable());
    }
    // Both slots taken by other perks (or texts naming none): buying stays off, as Iniialize left it.
    ApplyLock(perk);
}

void ActivePerkPanel::Fit(Tank& record, PerkId perk) {
    PerkSlots::FitActive(record, perk);
}

void ActivePerkPanel::Unfit(Tank& record, PerkId perk) {
    PerkSlots::RemoveActive(record, perk);
}
