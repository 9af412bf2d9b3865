/*
 * Checks the upgrade rules on bare tank records: how much a step adds to a stat, what the next
 * step costs and when none is offered. Step changes the stat and its level together, while
 * NextPrice and CanStep read the level and the stat's cost list. StatTable supplies the member
 * pointers, so one test body can run over the different stats.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <type_traits>

#include "data/StatTable.h"
#include "data/Tank.h"
#include "garage/TankUpgrade.h"

namespace {

// A record with its own cost list per stat (see GarageWorld::Record), without an engine.
std::shared_ptr<Tank> Costed() {
    auto t = std::make_shared<Tank>();
    t->Health = 150;
    t->Damage = 100;
    t->Precision = 65;
    t->Armor = 40;
    t->ReloadTime = 4;
    t->Penetration = 75;
    // `s` numbers the stats in table order and scales their lists, so a price read from the wrong
    // list shows. The second stat gets 0, 2000, 4000, 6000, 8000; the index is the current level,
    // and index 0 goes unused because levels start at 1.
    int32_t s = 1;
    StatTable::ForEach([&](const auto& stat) {
        for (int32_t level = 0; level < 5; ++level) (t.get()->*stat.costs)->push_back(1000 * s * level);
        ++s;
    });
    return t;
}

TEST(TankUpgradeTest, EachStepFollowsItsStatsRuleAndCompounds) {
    struct Case {
        TankStat stat;
        int32_t from;
        // The second step works from the result of the first. Armour 149 gains 2 % = 2.98, cut to
        // 2; 151 then gains 3.02, cut to 3, which gives 154. Where the gain is cut to 0, as with
        // health 19, the level still rises.
        int32_t after1, after2;
    };
    // 150 / 100 x 5 = 7.5 -> 7; 157 / 100 x 5 = 7.85 -> 7. An armour of 40 gains truncate(0.8) = 0;
    // 100 gains 2. Damage and penetration gain 3 %, truncated; precision 1 a step.
    const Case cases[] = {
        {TankStat::Health, 150, 157, 164},   {TankStat::Health, 19, 19, 19},    {TankStat::Armor, 40, 40, 40},
        {TankStat::Armor, 100, 102, 104},    {TankStat::Armor, 149, 151, 154},  {TankStat::Damage, 100, 103, 106},
        {TankStat::Damage, 33, 33, 33},      {TankStat::Precision, 65, 66, 67}, {TankStat::Penetration, 75, 77, 79},
        {TankStat::Penetration, 34, 35, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stat " << int(c.stat) << " from " << c.from);
        Tank t;
        StatTable::Visit(c.stat, [&](const auto& field) {
            // The lambda is compiled for each stat type, and this keeps the whole-number checks to
            // the int32_t stats. A ReloadTime row in the table would pass without checking
            // anything, so that stat has its own test below.
            if constexpr (std::is_same_v<typename std::decay_t<decltype(field)>::Type, int32_t>) {
                t.*field.record = c.from;
                TankUpgrade::Step(t, c.stat);
                EXPECT_EQ(t.*field.record, c.after1);
                EXPECT_EQ(t.*field.level, 2);
                TankUpgrade::Step(t, c.stat);
                EXPECT_EQ(t.*field.record, c.after2);
                EXPECT_EQ(t.*field.level, 3);
            }
        });
    }
}

TEST(TankUpgradeTest, ReloadStaysARealAndShrinksThreePercentOfItsCurrentValue) {
    Tank t;
    t.ReloadTime = 4.f;
    TankUpgrade::Step(t, TankStat::ReloadTime);
    // Reload time gets shorter: 4 - 0.12 = 3.88, then 3 % of 3.88 comes off, not another 0.12.
    // Nothing is cut to a whole number.
    const float once = 4.f + 4.f / -100.f * 3.f;
    EXPECT_FLOAT_EQ(t.ReloadTime, once);
    EXPECT_NEAR(t.ReloadTime, 3.88f, 1e-5);
    TankUpgrade::Step(t, TankStat::ReloadTime);
    EXPECT_FLOAT_EQ(t.ReloadTime, once + once / -100.f * 3.f);
    EXPECT_EQ(t.r_upgrade_level, 3);
    EXPECT_EQ(t.h_upgrade_level, 1) << "a step touches its own track only";
}

TEST(TankUpgradeTest, PriceComesFromTheStatsOwnListAndStopsAtTheLastLevel) {
    auto t = Costed();
    int32_t s = 1;
    StatTable::ForEach([&](const auto& stat) {
        SCOPED_TRACE(stat.name);
        for (int32_t level = 1; level <= 4; ++level) {
            // shared_ptr has no ->* operator, hence the get() before a member pointer is applied.
            t.get()->*stat.level = level;
            EXPECT_EQ(TankUpgrade::NextPrice(*t, stat.id), std::optional<int32_t>(1000 * s * level));
        }
        // Level 5 is the last: the list ends at index 4, so there is no price, and no amount of
        // money makes a step possible.
        t.get()->*stat.level = 5;
        EXPECT_EQ(TankUpgrade::NextPrice(*t, stat.id), std::nullopt);
        EXPECT_FALSE(TankUpgrade::CanStep(*t, stat.id, 1'000'000)) << "MAX takes no money";
        ++s;
    });
}

TEST(TankUpgradeTest, MoneyExactlyEqualToThePriceIsEnoughAndOneBelowIsNot) {
    auto t = Costed();
    // The 2000 rests on damage being second in StatTable; reordering the table changes the amounts
    // below.
    t->d_upgrade_level = 3;  // damage is the second list: 2000 x 3
    EXPECT_FALSE(TankUpgrade::CanStep(*t, TankStat::Damage, 5999));
    EXPECT_TRUE(TankUpgrade::CanStep(*t, TankStat::Damage, 6000));
    EXPECT_TRUE(TankUpgrade::CanStep(*t, TankStat::Damage, 6001));
}

TEST(TankUpgradeTest, AShortCostListOffersNoStep) {
    auto t = Costed();
    // Two entries leave indexes 0 and 1, while level 2 needs index 2. The level is still below the
    // last one, so the list's length alone must stop the step.
    t->a_upgrade_cost->resize(2);
    t->a_upgrade_level = 2;
    EXPECT_EQ(TankUpgrade::NextPrice(*t, TankStat::Armor), std::nullopt);
    EXPECT_FALSE(TankUpgrade::CanStep(*t, TankStat::Armor, 1'000'000));
}

TEST(TankUpgradeTest, UpgradingACopyLeavesTheCatalogueEntryAsItWas) {
    const auto entry = Costed();
    // Copying a Tank copies its numbers and levels but only the pointers to its cost lists, so a
    // write through the copy's list would reach the catalogue entry.
    auto copy = std::make_shared<Tank>(*entry);
    TankUpgrade::Step(*copy, TankStat::Health);
    TankUpgrade::Step(*copy, TankStat::Damage);
    TankUpgrade::Step(*copy, TankStat::ReloadTime);
    EXPECT_EQ(copy->Health, 157);
    EXPECT_EQ(copy->h_upgrade_level, 2);
    EXPECT_EQ(entry->Health, 150);
    EXPECT_EQ(entry->Damage, 100);
    EXPECT_FLOAT_EQ(entry->ReloadTime, 4.f);
    EXPECT_EQ(entry->h_upgrade_level, 1);
    EXPECT_EQ(entry->d_upgrade_level, 1);
    EXPECT_EQ(entry->r_upgrade_level, 1);
    // The lists stay shared, and upgrading only reads them.
    EXPECT_EQ(copy->d_upgrade_cost, entry->d_upgrade_cost);
    EXPECT_EQ((*entry->d_upgrade_cost)[1], 2000);
}

}  // namespace
