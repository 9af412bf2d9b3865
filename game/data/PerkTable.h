#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/PerkId.h"

// The game's fixed perk vocabulary, the one place a perk's name is spelled. Names are exact,
// case-sensitive strings as records and the catalogue store them; "none" (or any unknown text)
// is an empty slot.
class PerkTable {
public:
    enum class Kind { Passive, Active };
    struct Entry {
        PerkId id;
        std::string_view name;  // as stored, letter for letter
        Kind kind;
        int32_t buyPrice;           // what the perk panels charge
        int32_t saleValue;          // what selling the whole tank counts, halved, for an installed perk
        uint8_t cooldown;           // full cooldown in own turns (active perks)
        std::string_view menuName;  // what the shot menu shows (active perks)
    };

    // The stored spelling of an empty slot.
    static constexpr std::string_view None = "none";

    static constexpr std::array<Entry, 18> entries{{
        {PerkId::FasterReload, "faster_reload", Kind::Passive, 1500, 1500, 0, {}},
        {PerkId::FasterRepair, "faster_repair", Kind::Passive, 1500, 1500, 0, {}},
        {PerkId::BetterAim, "better_aim", Kind::Passive, 1500, 1500, 0, {}},
        {PerkId::BetterArmor, "better_armor", Kind::Passive, 2000, 1500, 0, {}},
        {PerkId::RefinedShells, "refined_shells", Kind::Passive, 2000, 2000, 0, {}},
        {PerkId::BetterHullConstruction, "Better_hull_construction", Kind::Passive, 2000, 2000, 0, {}},
        {PerkId::FieldRepair, "field_repair", Kind::Active, 5500, 5500, 4, "Field Repair"},
        {PerkId::PreciseShoot, "precise_shoot", Kind::Active, 7000, 7000, 3, "Precise Shot"},
        {PerkId::Inspiration, "inspiration", Kind::Active, 7000, 7000, 5, "Inspiration"},
        {PerkId::DoubleShoot, "double_shoot", Kind::Active, 10000, 10000, 4, "Double Shot"},
        {PerkId::IgniteShell, "ignite_Shell", Kind::Active, 10000, 10000, 4, "Ignite Shell"},
        {PerkId::Dodge, "Dodge", Kind::Active, 12000, 12000, 5, "Dodge"},
        {PerkId::ExplosiveShell, "explosive_shell", Kind::Active, 15000, 15000, 5, "Explosive Shell"},
        {PerkId::StunningShell, "stunning_shell", Kind::Active, 13000, 13000, 5, "Stunning Shell"},
        {PerkId::Smoke, "smoke", Kind::Active, 13000, 13000, 6, "Smoke"},
        {PerkId::MetalCourtain, "metal_courtain", Kind::Active, 35000, 35000, 6, "Metal Courtain"},
        {PerkId::BetterDurablity, "better_durablity", Kind::Active, 10000, 10000, 6, "Better durablity"},
        {PerkId::Focus, "focus", Kind::Active, 25000, 25000, 6, "Focus"},
    }};

    // The perk a stored name spells, exactly and in its case; None for "none" and any other text.
    static constexpr PerkId Parse(std::string_view name) {
        for (const Entry& e : entries) {
            if (e.name == name) return e.id;
        }
        return PerkId::None;
    }
    // The stored spelling; "none" for None.
    static constexpr std::string_view Name(PerkId id) {
        const Entry* e = Find(id);
        return e ? e->name : None;
    }
    // Null for None.
    static constexpr const Entry* Find(PerkId id) {
        const auto i = static_cast<size_t>(id);
        return i >= 1 && i <= entries.size() ? &entries[i - 1] : nullptr;
    }

    static constexpr bool IsActive(PerkId id) {
        const Entry* e = Find(id);
        return e && e->kind == Kind::Active;
    }
    static constexpr bool IsPassive(PerkId id) {
        const Entry* e = Find(id);
        return e && e->kind == Kind::Passive;
    }
    // 0 for an empty slot.
    static constexpr int32_t BuyPrice(PerkId id) {
        const Entry* e = Find(id);
        return e ? e->buyPrice : 0;
    }
    static constexpr int32_t SaleValue(PerkId id) {
        const Entry* e = Find(id);
        return e ? e->saleValue : 0;
    }
    // 0 for an empty slot and for a passive perk.
    static constexpr uint8_t Cooldown(PerkId id) {
        const Entry* e = Find(id);
        return e ? e->cooldown : 0;
    }
    // "none" for an empty slot and for a passive perk, which the shot menu never names.
    static constexpr std::string_view MenuName(PerkId id) { return IsActive(id) ? Find(id)->menuName : None; }
};

// Find indexes the table by the enum, one entry per perk, and Parse(Name(id)) gives id back:
// every name spelled once, none of them "none".
static_assert([] {
    for (size_t i = 0; i < PerkTable::entries.size(); ++i) {
        const PerkTable::Entry& e = PerkTable::entries[i];
        if (static_cast<size_t>(e.id) != i + 1 || PerkTable::Parse(e.name) != e.id) return false;
    }
    return PerkTable::entries.back().id == PerkId::Focus && PerkTable::Parse(PerkTable::None) == PerkId::None;
}());
