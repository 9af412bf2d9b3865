#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "data/Contract.h"
#include "data/PerkId.h"
#include "data/PerkTable.h"

// What the perk panels tell the player about each perk: its description and, for the perks a
// contract unlocks, the contract index whose unlocked flag opens it (the contract with that Level
// has been won) and the text shown while it is shut. Prices are PerkTable's.
class PerkOffers {
public:
    struct Offer {
        PerkId id;
        std::string_view description;
        // Index in the contract list that must be unlocked; 0 for a perk that is always open.
        int32_t needs;
        std::string_view lockText;
    };

    static constexpr std::string_view kLockedCost = "perk locked";

    static constexpr std::array<Offer, 18> offers{{
        {PerkId::FasterReload, "Your tank will reload 15% faster", 0, {}},
        {PerkId::FasterRepair, "Your crew will repair critical hits 30% faster", 0, {}},
        {PerkId::BetterAim, "Your tank will aim 10% better", 10,
         "You need to complete 10 contract level to unlock this perk"},
        {PerkId::BetterArmor, "Your tank will achieve 10% better armor", 5,
         "You need to complete 5 contract level to unlock this perk"},
        {PerkId::RefinedShells, "Your tank will have 10% higher penetration", 5,
         "You need to complete 5 contract level to unlock this perk"},
        {PerkId::BetterHullConstruction, "Your tank will have 10% higher Health", 10,
         "You need to complete 10 contract level to unlock this perk"},
        {PerkId::FieldRepair, "Allow to repair your tank on battlefield", 5,
         "You need to pass contract 5 to unlock this perk"},
        {PerkId::PreciseShoot, "Allow you to take a show with a 100% chance to hit", 5,
         "You need to pass contract 5 to unlock this perk"},
        {PerkId::Inspiration, "Inspirate all your crew's on battlefield what allow them to reload 25% faster", 5,
         "You need to pass contract 5 to unlock this perk"},
        {PerkId::DoubleShoot, "Allow you too shoot twice at one moment", 5,
         "You need to pass contract 5 to unlock this perk"},
        {PerkId::IgniteShell, "Allow you to shoot ignite sheel, witch have 100% chance to make a critcal hit ", 10,
         "You need to pass contract 10 to unlock this perk"},
        {PerkId::Dodge, "calling tank get 100% chance to dodge next bullet, additionaly tank shoots", 10,
         "You need to pass contract 10 to unlock this perk"},
        {PerkId::ExplosiveShell,
         "Allow you to use explosive shells. Damage multiplayed by 300% when penetrate target. if won't penetrete "
         "it's exploding armor dealing 33% damage, 50% less penetration",
         10, "You need to pass contract 10 to unlock this perk"},
        {PerkId::StunningShell,
         "Stuns target's crew, stunned crew reloading 25% slower, and have -15% to aim precision", 10,
         "You need to pass contract 10 to unlock this perk"},
        {PerkId::Smoke, "Your tank fires smoke shells, wich make him harder to aim", 20,
         "You need to pass contract 20 to unlock this perk"},
        {PerkId::MetalCourtain, "Make all your tanks shoot without need to reaload", 20,
         "You need to pass contract 20 to unlock this perk"},
        {PerkId::BetterDurablity, "Every damage gained by your tank will be decrased by 33%", 20,
         "You need to pass contract 20 to unlock this perk"},
        {PerkId::Focus, "All your crew's on battlefield gain 25% bonus to aim precision", 20,
         "You need to pass contract 20 to unlock this perk"},
    }};

    // Null for None.
    static constexpr const Offer* Find(PerkId id) {
        const auto i = static_cast<size_t>(id);
        return i >= 1 && i <= offers.size() ? &offers[i - 1] : nullptr;
    }
    // The perks of one kind in table order: the pictures of a panel.
    static std::vector<PerkId> OfKind(PerkTable::Kind kind);

    // Shut while its contract is not unlocked; a contract missing from the list counts as not.
    static bool Locked(PerkId id, const std::vector<Contract>& contracts);
};

// One offer per perk, in PerkTable's order.
static_assert([] {
    for (size_t i = 0; i < PerkOffers::offers.size(); ++i) {
        if (PerkOffers::offers[i].id != PerkTable::entries[i].id) return false;
    }
    return true;
}());
