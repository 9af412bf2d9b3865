#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/StatBounds.h"
#include "data/Tank.h"
#include "data/TankKind.h"
#include "data/TankStat.h"
#include "data/TemplateStats.h"

// One stat and its upgrade track, tied to where each holder keeps them. T is the stat's type
// (int32_t, or float for the reload time). Spelled is a class that names the stats the way the
// battle templates do (TemplateStats, TankScript): MaxHP where the record says Health.
template <class T, class Spelled>
struct StatField {
    using Type = T;
    TankStat id;
    std::string_view name;  // for people: "health", "reload time"
    // The templates' name of the stat, which is also its key in tanks.json, and the range the
    // catalogue accepts there.
    std::string_view key;
    double lowest, highest;
    T Tank::*record;
    T Spelled::*spelled;
    T StatBounds::*boundMax;
    T StatBounds::*boundMin;
    // The upgrade track: the record's level and cost list, the kind's authored costs and their key.
    int32_t Tank::*level;
    Tank::CostList Tank::*costs;
    std::vector<int32_t> TankKind::*kindCosts;
    std::string_view costKey;
};

// The six stats, described once: every copy of stats between the catalogue, the templates, the
// battle tank and the store is a loop over this table.
class StatTable {
public:
    static constexpr size_t kCount = 6;
    // A track runs from level 1 (not upgraded) to 5; its cost list holds one entry per level,
    // entry L pricing the step from L to L + 1 (entry 0 is never charged).
    static constexpr int32_t kFirstLevel = 1;
    static constexpr int32_t kLastLevel = 5;
    static constexpr int kCostCount = kLastLevel;

    // In the order the record declares the stats.
    template <class Spelled = TemplateStats>
    static constexpr auto Fields() {
        using S = Spelled;
        return std::tuple{
            StatField<int32_t, S>{TankStat::Health, "health", "MaxHP", 100, 5000, &Tank::Health, &S::MaxHP,
                                  &StatBounds::hpmax, &StatBounds::hpmin, &Tank::h_upgrade_level, &Tank::h_upgrade_cost,
                                  &TankKind::h_upgrade_cost, "h_upgrade_cost"},
            StatField<int32_t, S>{TankStat::Damage, "damage", "Damage", 10, 1000, &Tank::Damage, &S::Damage,
                                  &StatBounds::dmgmax, &StatBounds::dmgmin, &Tank::d_upgrade_level,
                                  &Tank::d_upgrade_cost, &TankKind::d_upgrade_cost, "d_upgrade_cost"},
            StatField<int32_t, S>{TankStat::Precision, "precision", "Precision", 1, 100, &Tank::Precision,
                                  &S::Precision, &StatBounds::precmax, &StatBounds::precmin, &Tank::aim_upgrade_level,
                                  &Tank::aim_upgrade_cost, &TankKind::aim_upgrade_cost, "aim_upgrade_cost"},
            StatField<int32_t, S>{TankStat::Armor, "armour", "Armor", 1, 500, &Tank::Armor, &S::Armor,
                                  &StatBounds::armormax, &StatBounds::armormin, &Tank::a_upgrade_level,
                                  &Tank::a_upgrade_cost, &TankKind::a_upgrade_cost, "a_upgrade_cost"},
            StatField<float, S>{TankStat::ReloadTime, "reload time", "ReloadTime", 0.5, 30, &Tank::ReloadTime,
                                &S::ReloadTime, &StatBounds::reloadmax, &StatBounds::reloadmin, &Tank::r_upgrade_level,
                                &Tank::r_upgrade_cost, &TankKind::r_upgrade_cost, "r_upgrade_cost"},
            StatField<int32_t, S>{TankStat::Penetration, "penetration", "Penetration", 1, 500, &Tank::Penetration,
                                  &S::Penetration, &StatBounds::penmax, &StatBounds::penmin, &Tank::p_upgrade_level,
                                  &Tank::p_upgrade_cost, &TankKind::p_upgrade_cost, "p_upgrade_cost"},
        };
    }

    // The order the upgrade tracks are named in wherever they are listed together (the record's
    // fields, tanks.json, the saved keys): h, d, p, a, r, aim.
    static constexpr std::array<TankStat, kCount> kTrackOrder{TankStat::Health,      TankStat::Damage,
                                                              TankStat::Penetration, TankStat::Armor,
                                                              TankStat::ReloadTime,  TankStat::Precision};

    // Calls f with each stat's field, in table order.
    template <class Spelled = TemplateStats, class F>
    static constexpr void ForEach(F&& f) {
        std::apply([&](const auto&... field) { (f(field), ...); }, Fields<Spelled>());
    }
    // Calls f with the field of one stat.
    template <class Spelled = TemplateStats, class F>
    static constexpr void Visit(TankStat id, F&& f) {
        ForEach<Spelled>([&](const auto& field) {
            if (field.id == id) f(field);
        });
    }
    // Calls f with each stat's field in track order.
    template <class Spelled = TemplateStats, class F>
    static constexpr void ForEachTrack(F&& f) {
        for (TankStat id : kTrackOrder) Visit<Spelled>(id, f);
    }

    // A record's stats from a template's (or a battle tank's).
    template <class Spelled>
    static void ToRecord(const Spelled& from, Tank& to) {
        ForEach<Spelled>([&](const auto& field) { to.*field.record = from.*field.spelled; });
    }
    // A template's (or a battle tank's) stats from a record.
    template <class Spelled>
    static void FromRecord(const Tank& from, Spelled& to) {
        ForEach<Spelled>([&](const auto& field) { to.*field.spelled = from.*field.record; });
    }
    // Between two classes spelled like the templates: a kind's stats into its battle tank, or back.
    template <class From, class To>
    static void CopySpelled(const From& from, To& to) {
        CopySpelled(from, to, std::make_index_sequence<kCount>{});
    }

private:
    template <class From, class To, size_t... I>
    static void CopySpelled(const From& from, To& to, std::index_sequence<I...>) {
        constexpr auto fromFields = Fields<From>();
        constexpr auto toFields = Fields<To>();
        ((to.*std::get<I>(toFields).spelled = from.*std::get<I>(fromFields).spelled), ...);
    }
};

// The table lists each stat once, in the enum's order, and the track order names each stat once.
static_assert([] {
    size_t i = 0;
    bool ok = std::tuple_size_v<decltype(StatTable::Fields())> == StatTable::kCount;
    StatTable::ForEach([&](const auto& field) { ok = ok && static_cast<size_t>(field.id) == i++; });
    for (size_t a = 0; a < StatTable::kCount; ++a) {
        for (size_t b = a + 1; b < StatTable::kCount; ++b) {
            ok = ok && StatTable::kTrackOrder[a] != StatTable::kTrackOrder[b];
        }
    }
    return ok;
}());
