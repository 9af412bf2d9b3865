#include "garage/ActivePerkPanel.h"

#include <string>

#include "garage/PerkSlots.h"

void ActivePerkPanel::Check(PerkId perk) {
    SetSellable(false);
    const PerkId first = PerkSlots::First(*tank);
    const PerkId second = PerkSlots::Second(*tank);
    // NOLINTNEXTLINE(bugprone-branch-clone): both slots empty buys before the sell case is tried
    if (first == PerkId::None && second == PerkId::None) {
        SetBuyable(Affordable());
    } else if (selected == first || selected == second) {
        SetSellable(true);
        SetBuyable(false);
        SetCost(std::to_string(Refund(price)));
    } else if (first == PerkId::None || second == PerkId::None) {
        SetBuyable(Affordable());
    }
    // Both slots full with other perks: buying stays off, as Iniialize left it.
    ApplyLock(perk);
}

void ActivePerkPanel::Fit(Tank& record, PerkId perk) {
    PerkSlots::FitActive(record, perk);
}

void ActivePerkPanel::Unfit(Tank& record, PerkId perk) {
    PerkSlots::RemoveActive(record, perk);
}
