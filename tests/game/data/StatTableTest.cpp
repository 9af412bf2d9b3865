/*
 * Checks the table that ties a tank stat to its fields in a Tank, a TemplateStats and a TankKind,
 * and to its upgrade level, costs and cost key. The records give each stat or track a number of
 * its own, because two swapped entries would go unnoticed if their values were equal. The tests
 * copy stats in both directions, walk the table, look a stat up by id, and end with
 * Catalogue::MakeTank, whose record must carry the kind's values. They work on plain values and
 * start no engine.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/Template.h"
#include "data/Catalogue.h"
#include "data/StatTable.h"

namespace {

// A record whose six stats all differ, so a stat copied into another's field shows.
Tank DistinctRecord() {
    Tank t;
    t.Health = 1001;
    t.Damage = 1002;
    t.Precision = 1003;
    t.Armor = 1004;
    // 5.25 has an exact binary form, so the tests can compare it with == after copies and
    // conversions.
    t.ReloadTime = 5.25f;
    t.Penetration = 1006;
    return t;
}

TEST(StatTableTest, EveryStatCopiesFromTheRecordToTheTemplatesNameAndBack) {
    const Tank record = DistinctRecord();
    TemplateStats s;
    StatTable::FromRecord(record, s);
    EXPECT_EQ(s.MaxHP, 1001) << "Health is the templates' MaxHP";
    EXPECT_EQ(s.Damage, 1002);
    EXPECT_EQ(s.Precision, 1003);
    EXPECT_EQ(s.Armor, 1004);
    EXPECT_EQ(s.ReloadTime, 5.25f);
    EXPECT_EQ(s.Penetration, 1006);

    // The filler differs from the record in each field, so a stat that CopySpelled left out would
    // show: Damage would stay 2 and not become 1002.
    TemplateStats copy{1, 2, 3, 4, 5.f, 6};
    StatTable::CopySpelled(s, copy);
    Tank back;
    StatTable::ToRecord(copy, back);
    EXPECT_EQ(back.Health, record.Health);
    EXPECT_EQ(back.Damage, record.Damage);
    EXPECT_EQ(back.Precision, record.Precision);
    EXPECT_EQ(back.Armor, record.Armor);
    EXPECT_EQ(back.ReloadTime, record.ReloadTime);
    EXPECT_EQ(back.Penetration, record.Penetration);
    // 5000 and 1 are what a new Tank starts with; ToRecord must leave such fields alone.
    EXPECT_EQ(back.Price, 5000) << "nothing but the six stats";
    EXPECT_EQ(back.h_upgrade_level, 1);
}

TEST(StatTableTest, EachStatHasItsOwnUpgradeTrack) {
    // The one-letter prefixes the record, the catalogue and the saved keys use.
    const std::map<TankStat, std::string> prefix{
        {TankStat::Health, "h"}, {TankStat::Damage, "d"},     {TankStat::Precision, "aim"},
        {TankStat::Armor, "a"},  {TankStat::ReloadTime, "r"}, {TankStat::Penetration, "p"},
    };
    // Each track's level and first cost carry the same number, different for every track.
    Tank t;
    int32_t n = 11;
    // Only the first pair spells out its type and the others take it over, which works because the
    // six levels share one member type and the six cost lists another. The loop gives h 11, d 12,
    // p 13, a 14, r 15 and aim 16.
    for (auto [level, costs] : {std::pair{&Tank::h_upgrade_level, &Tank::h_upgrade_cost},
                                {&Tank::d_upgrade_level, &Tank::d_upgrade_cost},
                                {&Tank::p_upgrade_level, &Tank::p_upgrade_cost},
                                {&Tank::a_upgrade_level, &Tank::a_upgrade_cost},
                                {&Tank::r_upgrade_level, &Tank::r_upgrade_cost},
                                {&Tank::aim_upgrade_level, &Tank::aim_upgrade_cost}}) {
        t.*level = n;
        *(t.*costs) = {n};
        ++n;
    }
    TankKind kind;
    // These must be the numbers the loop above gave the same tracks, since the kind's lists are
    // compared with the record's below.
    kind.h_upgrade_cost = {11};
    kind.d_upgrade_cost = {12};
    kind.p_upgrade_cost = {13};
    kind.a_upgrade_cost = {14};
    kind.r_upgrade_cost = {15};
    kind.aim_upgrade_cost = {16};

    std::set<int32_t> levels;
    std::set<std::string_view> names, keys;
    StatTable::ForEach([&](const auto& stat) {
        const std::string what(stat.name);
        EXPECT_EQ(stat.costKey, prefix.at(stat.id) + "_upgrade_cost") << what;
        // For Damage, both sides are 12. An entry that paired the damage level with the
        // penetration costs would give 12 and 13.
        EXPECT_EQ(t.*stat.level, (*(t.*stat.costs))[0]) << what << ": level and costs of one track";
        EXPECT_EQ(kind.*stat.kindCosts, *(t.*stat.costs)) << what << ": the kind's costs of the same track";
        levels.insert(t.*stat.level);
        names.insert(stat.name);
        keys.insert(stat.key);
    });
    // A set drops duplicates, so two stats that shared a track would leave five levels and fail
    // here, even if the comparisons inside the loop held.
    EXPECT_EQ(levels.size(), StatTable::kCount) << "six tracks, none shared";
    EXPECT_EQ(names.size(), StatTable::kCount);
    EXPECT_EQ(keys.size(), StatTable::kCount);

    // The tracks run in an order of their own, with penetration third and precision last. The
    // saved cost keys of a garage slot follow this order too, so changing it changes the order of
    // writing.
    std::vector<std::string_view> order;
    StatTable::ForEachTrack([&](const auto& stat) { order.push_back(stat.costKey); });
    EXPECT_EQ(order, (std::vector<std::string_view>{"h_upgrade_cost", "d_upgrade_cost", "p_upgrade_cost",
                                                    "a_upgrade_cost", "r_upgrade_cost", "aim_upgrade_cost"}));
}

TEST(StatTableTest, VisitFindsEachStatOnce) {
    const Tank record = DistinctRecord();
    for (TankStat id : StatTable::kTrackOrder) {
        // Counting the calls catches both an id that matches nothing and one that matches two
        // entries; the value alone would not show the second.
        int found = 0;
        double value = 0;
        StatTable::Visit(id, [&](const auto& stat) {
            ++found;
            // The stats are integers except for the float reload time, so a double holds any of
            // them exactly.
            value = static_cast<double>(record.*stat.record);
        });
        EXPECT_EQ(found, 1) << static_cast<int>(id);
        // Indexed by the number of the enum value, not by the loop's position: the loop goes in
        // track order, where Penetration comes third, while its value stands last here.
        const double want[] = {1001, 1002, 1003, 1004, 5.25, 1006};
        EXPECT_EQ(value, want[static_cast<size_t>(id)]) << static_cast<int>(id);
    }
}

TEST(StatTableTest, ACatalogueRecordTakesItsKindsStatsAndCostsByName) {
    TankKind kind;
    kind.name = "Probe";
    kind.stats = {1001, 1002, 1003, 1004, 5.25f, 1006};
    // After the leading 0 each track repeats its own digit, so a list copied to the wrong track
    // shows at once.
    kind.h_upgrade_cost = {0, 1, 1, 1, 1};
    kind.d_upgrade_cost = {0, 2, 2, 2, 2};
    kind.p_upgrade_cost = {0, 3, 3, 3, 3};
    kind.a_upgrade_cost = {0, 4, 4, 4, 4};
    kind.r_upgrade_cost = {0, 5, 5, 5, 5};
    kind.aim_upgrade_cost = {0, 6, 6, 6, 6};
    // An empty registry has no template to offer; stats and costs must arrive all the same.
    const engine::TemplateRegistry none;
    auto t = Catalogue::MakeTank(kind, none);
    EXPECT_EQ(t->Health, 1001);
    EXPECT_EQ(t->Damage, 1002);
    EXPECT_EQ(t->Precision, 1003);
    EXPECT_EQ(t->Armor, 1004);
    EXPECT_EQ(t->ReloadTime, 5.25f);
    EXPECT_EQ(t->Penetration, 1006);
    EXPECT_EQ(*t->h_upgrade_cost, kind.h_upgrade_cost);
    EXPECT_EQ(*t->d_upgrade_cost, kind.d_upgrade_cost);
    EXPECT_EQ(*t->p_upgrade_cost, kind.p_upgrade_cost);
    EXPECT_EQ(*t->a_upgrade_cost, kind.a_upgrade_cost);
    EXPECT_EQ(*t->r_upgrade_cost, kind.r_upgrade_cost);
    EXPECT_EQ(*t->aim_upgrade_cost, kind.aim_upgrade_cost);
    for (int32_t level : {t->h_upgrade_level, t->d_upgrade_level, t->p_upgrade_level, t->a_upgrade_level,
                          t->r_upgrade_level, t->aim_upgrade_level}) {
        // A catalogue record starts with no upgrade bought, so the six levels stand at the first
        // one.
        EXPECT_EQ(level, StatTable::kFirstLevel);
    }
}

}  // namespace
