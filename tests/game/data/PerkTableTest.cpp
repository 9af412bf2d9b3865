/*
 * Checks the fixed table of perks that links stored names, ids, prices and battle rules. The tests
 * walk the table's own entries and compare them with the lookup functions, so a new entry is
 * covered by the loops, but the expected totals of 18, 12 and 6 must be changed with it.
 * PerkId::None stands for an empty slot, and the lookups answer it with "none", zero or a null
 * entry.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "data/PerkTable.h"
#include "support/PerkIdPrint.h"

namespace {

TEST(PerkTableTest, EveryPerkParsesFromItsNameAndBack) {
    std::set<PerkId> seen;
    std::set<std::string_view> names;
    // The entry is taken by reference because Find is compared by address below; a copy would
    // never match.
    for (const PerkTable::Entry& e : PerkTable::entries) {
        EXPECT_EQ(PerkTable::Parse(e.name), e.id) << e.name;
        EXPECT_EQ(PerkTable::Name(e.id), e.name);
        EXPECT_EQ(PerkTable::Find(e.id), &e) << e.name;
        EXPECT_NE(e.id, PerkId::None) << e.name;
        seen.insert(e.id);
        names.insert(e.name);
    }
    // Sets drop duplicates, so a size of 18 means 18 different ids, and likewise for the names.
    EXPECT_EQ(seen.size(), 18u) << "one entry per perk";
    EXPECT_EQ(names.size(), 18u) << "no name spelled twice";
    EXPECT_EQ(PerkTable::Name(PerkId::None), "none");
    EXPECT_EQ(PerkTable::Find(PerkId::None), nullptr);
    EXPECT_EQ(PerkTable::Name(static_cast<PerkId>(200)), "none") << "a value outside the table";
}

TEST(PerkTableTest, OnlyTheExactSpellingIsAPerk) {
    // The stored names keep their capitals; every near miss is an empty slot.
    const std::pair<std::string_view, PerkId> exact[] = {
        {"ignite_Shell", PerkId::IgniteShell},
        {"Dodge", PerkId::Dodge},
        {"Better_hull_construction", PerkId::BetterHullConstruction},
        {"better_durablity", PerkId::BetterDurablity},
        {"metal_courtain", PerkId::MetalCourtain},
    };
    for (const auto& [name, id] : exact) EXPECT_EQ(PerkTable::Parse(name), id) << name;
    // Near misses in capitals, spaces, line ends and spelling. The table's own spellings, such as
    // "metal_courtain", are what must match, so correcting one there would turn names already
    // stored into empty slots.
    for (std::string_view text : {"dodge", "DODGE", "Ignite_shell", "ignite_shell", "better_hull_construction",
                                  "Better_Hull_Construction", "better_durability", "metal_curtain", " smoke", "smoke ",
                                  "smoke\n", "Smoke", "", "none", "None", "NONE", "null"}) {
        EXPECT_EQ(PerkTable::Parse(text), PerkId::None) << '"' << text << '"';
    }
    // The length of 6 is given because building the string from the literal alone would stop at
    // the NUL and leave just "focus".
    const std::string withNul("focus\0", 6);
    EXPECT_EQ(PerkTable::Parse(withNul), PerkId::None) << "a trailing NUL is not the same text";
}

TEST(PerkTableTest, ActivePerksCarryBattleRulesAndPassivePerksNone) {
    int active = 0, passive = 0;
    for (const PerkTable::Entry& e : PerkTable::entries) {
        const std::string what(e.name);
        // Two flags that differ mean exactly one is true, so no perk is both kinds or neither.
        EXPECT_NE(PerkTable::IsActive(e.id), PerkTable::IsPassive(e.id)) << what;
        EXPECT_GT(e.buyPrice, 0) << what;
        EXPECT_GT(e.saleValue, 0) << what;
        if (e.kind == PerkTable::Kind::Active) {
            ++active;
            EXPECT_GT(PerkTable::Cooldown(e.id), 0) << what << ": an active perk waits after use";
            EXPECT_FALSE(e.menuName.empty()) << what;
            EXPECT_EQ(PerkTable::MenuName(e.id), e.menuName) << what;
        } else {
            ++passive;
            EXPECT_EQ(PerkTable::Cooldown(e.id), 0) << what;
            EXPECT_EQ(PerkTable::MenuName(e.id), "none") << what << ": the shot menu never names a passive perk";
        }
    }
    EXPECT_EQ(active, 12);
    EXPECT_EQ(passive, 6);
    // None is neither active nor passive, so code cannot take "not active" to mean passive without
    // checking for an empty slot.
    EXPECT_FALSE(PerkTable::IsActive(PerkId::None));
    EXPECT_FALSE(PerkTable::IsPassive(PerkId::None));
    EXPECT_EQ(PerkTable::Cooldown(PerkId::None), 0);
    EXPECT_EQ(PerkTable::MenuName(PerkId::None), "none");
    EXPECT_EQ(PerkTable::BuyPrice(PerkId::None), 0);
    EXPECT_EQ(PerkTable::SaleValue(PerkId::None), 0);
}

}  // namespace
