#pragma once
#include <array>
#include <cstdint>
#include <string_view>

// The game's fixed perk vocabulary. Identifiers are exact, case-sensitive strings; "none" (or any
// unknown text) is an empty slot.
class PerkTable {
public:
    enum class Kind { Passive, Active };
    struct Entry {
        std::string_view id;
        Kind kind;
        int32_t buyPrice;   // what the perk panels charge
        int32_t saleValue;  // what selling the whole tank counts, halved, for an installed perk
    };

    static constexpr std::string_view None = "none";

    static constexpr std::array<Entry, 18> entries{{
        {"faster_reload", Kind::Passive, 1500, 1500},
        {"faster_repair", Kind::Passive, 1500, 1500},
        {"better_aim", Kind::Passive, 1500, 1500},
        {"better_armor", Kind::Passive, 2000, 1500},
        {"refined_shells", Kind::Passive, 2000, 2000},
        {"Better_hull_construction", Kind::Passive, 2000, 2000},
        {"field_repair", Kind::Active, 5500, 5500},
        {"precise_shoot", Kind::Active, 7000, 7000},
        {"inspiration", Kind::Active, 7000, 7000},
        {"double_shoot", Kind::Active, 10000, 10000},
        {"ignite_Shell", Kind::Active, 10000, 10000},
        {"Dodge", Kind::Active, 12000, 12000},
        {"explosive_shell", Kind::Active, 15000, 15000},
        {"stunning_shell", Kind::Active, 13000, 13000},
        {"smoke", Kind::Active, 13000, 13000},
        {"metal_courtain", Kind::Active, 35000, 35000},
        {"better_durablity", Kind::Active, 10000, 10000},
        {"focus", Kind::Active, 25000, 25000},
    }};

    static constexpr const Entry* Find(std::string_view id) {
        for (const Entry& e : entries) {
            if (e.id == id) return &e;
        }
        return nullptr;
    }
    static constexpr bool IsActive(std::string_view id) {
        const Entry* e = Find(id);
        return e && e->kind == Kind::Active;
    }
    static constexpr bool IsPassive(std::string_view id) {
        const Entry* e = Find(id);
        return e && e->kind == Kind::Passive;
    }
    // 0 for an empty slot or an unknown identifier.
    static constexpr int32_t BuyPrice(std::string_view id) {
        const Entry* e = Find(id);
        return e ? e->buyPrice : 0;
    }
    static constexpr int32_t SaleValue(std::string_view id) {
        const Entry* e = Find(id);
        return e ? e->saleValue : 0;
    }
};
