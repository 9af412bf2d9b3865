/*
 * Lists the perks of one kind and tells whether a contract still shuts a perk.
 */
#include "garage/PerkOffers.h"

std::vector<PerkId> PerkOffers::OfKind(PerkTable::Kind kind) {
    std::vector<PerkId> ids;
    for (const PerkTable::Entry& e : PerkTable::entries) {
        if (e.kind == kind) ids.push_back(e.id);
    }
    return ids;
}

bool PerkOffers::Locked(PerkId id, const std::vector<Contract>& contracts) {
    const Offer* offer = Find(id);
    if (!offer || offer->needs <= 0) return false;
    const auto index = static_cast<size_t>(offer->needs);
    // With needs 5, a list of five contracts ends at index 4, so the perk is locked.
    return index >= contracts.size() || !contracts[index].unlocked;
}
