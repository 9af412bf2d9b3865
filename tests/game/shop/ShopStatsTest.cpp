// What the shop shows of a selected tank: the bar values, read from its battle template against
// the store's bounds, its preview model and its name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopWorld.h"

namespace {

using shop_test::ShopWorld;

// Checks how a tank's stats become bar lengths and what an entry passes to the shop when pressed.
// The two static calculations are tested first without a world; the fixture tests then set the
// store's bounds, select a record and count the filled segments. The last tests follow the record
// itself: when an entry copies the template's stats into it, which values are fixed at the entry's
// start, and what reopening the shop resets or keeps. Wherever filled bars are read, the bounds
// are set before the selection, since a bar has meaning only against them.
struct FillCase {
    // The first three are the arguments in call order; bar is the expected number of segments,
    // from 1 to 10.
    int32_t min, max, val, bar;
};

// The step is a tenth of the range in whole numbers, and the result is one plus the number of
// thresholds from min + step to min + 9 steps that the value reaches. Truncation matters: for 100
// to 205 an exact step of 10.5 would put the fifth threshold at 152.5, and 150 would fill 5
// segments instead of 6.
TEST(ShopFillTest, ABarCountsTheTenthsOfTheRangeReachedFromOne) {
    const FillCase cases[] = {
        {100, 200, 155, 6},     // step 10: 110 ... 150 are met, 160 is not
        {100, 200, 160, 7},     // a threshold met exactly counts
        {100, 200, 159, 6},     // one short does not
        {100, 200, 109, 1},     // below min + step
        {100, 200, 40, 1},      // below min
        {100, 200, 190, 10},    // min + 9 steps
        {100, 200, 9000, 10},   // far above
        {100, 109, 105, 10},    // step 0: every value of at least min
        {100, 109, 99, 1},      // ... and below it, none
        {100, 205, 150, 6},     // step truncated to 10: 150 is min + 5 steps
        {2000, 6000, 2000, 1},  // the reload example: step 400
        {2000, 6000, 6000, 10},
    };
    for (const FillCase& c : cases) {
        EXPECT_EQ(ShopScript::CalculateStatsFill(c.min, c.max, c.val), c.bar)
            << "fill(" << c.min << ", " << c.max << ", " << c.val << ")";
    }
}

// The fraction is dropped before scaling to thousandths, so 2.5 and 2.9 seconds both give 2000 and
// fill the same bar.
TEST(ShopFillTest, AReloadCountsWholeSecondsOnly) {
    EXPECT_EQ(ShopScript::ReloadForFill(2.9f), 2000);
    EXPECT_EQ(ShopScript::ReloadForFill(2.5f), 2000);
    EXPECT_EQ(ShopScript::ReloadForFill(6.9f), 6000);
    EXPECT_EQ(ShopScript::ReloadForFill(11.0f), 11000);
}

// Each test gets a new world with no money in it, which is enough to read the detail; a test that
// expects a buyable tank sets the money itself.
class ShopStatsTest : public ::testing::Test {
protected:
    ShopWorld w;
};

TEST_F(ShopStatsTest, TheBarsShowTheBattleTemplateNotTheRecordAndAQuickReloadShowsMore) {
    // A step of 10 spreads the stats below over different lengths: 155 reaches five thresholds and
    // fills 6, while 130 reaches three and fills 4. The reload bounds become 2000 and 6000.
    w.SetBounds(100, 200, 2.5f, 6.9f);
    TemplateStats stats;
    stats.MaxHP = 155;
    stats.Armor = 100;
    stats.Damage = 200;
    stats.Precision = 130;
    stats.Penetration = 99;
    stats.ReloadTime = 2.5f;
    auto fast = w.Record("Fast", "USSR", 1, 5000, stats);
    // Select leaves SetVarAutmically off, so these values stay in the record. Bars read from it
    // would show 10 for health and 1 for damage, not 6 and 10.
    fast->Health = 200;  // the record's own stats would fill other bars
    fast->Damage = 100;
    w.Open();
    w.Select(fast);
    EXPECT_EQ(ShopWorld::Filled(w.shop->HP_stats), 6);
    EXPECT_EQ(ShopWorld::Filled(w.shop->Armor_stats), 1);
    EXPECT_EQ(ShopWorld::Filled(w.shop->DMG_stats), 10);
    EXPECT_EQ(ShopWorld::Filled(w.shop->AIM_stats), 4);
    EXPECT_EQ(ShopWorld::Filled(w.shop->PEN_stats), 1);
    EXPECT_EQ(ShopWorld::Filled(w.shop->R_stats), 10) << "fill 1 of 2000..6000, so 11 - 1";

    // Record takes the stats by value, so changing them here leaves the first tank's template as
    // it was.
    stats.ReloadTime = 6.9f;
    w.Select(w.Record("Slow", "USSR", 1, 5000, stats));
    EXPECT_EQ(ShopWorld::Filled(w.shop->R_stats), 1) << "fill 10, so 11 - 10";
}

TEST_F(ShopStatsTest, WhenEveryTemplateSharesAStatEveryTankShowsTenSegmentsAndOneForReload) {
    // Equal bounds make the step 0, so all nine thresholds equal the minimum and a value of 300
    // meets every one: 10 segments. Reload is turned round, 11 - 10, which leaves 1.
    w.SetBounds(300, 300, 4.f, 4.f);
    TemplateStats stats;
    stats.MaxHP = stats.Armor = stats.Damage = stats.Precision = stats.Penetration = 300;
    stats.ReloadTime = 4.f;
    w.Open();
    w.Select(w.Record("Same", "USA", 1, 5000, stats));
    for (const auto* bar :
         {&w.shop->HP_stats, &w.shop->Armor_stats, &w.shop->DMG_stats, &w.shop->AIM_stats, &w.shop->PEN_stats}) {
        EXPECT_EQ(ShopWorld::Filled(*bar), 10);
    }
    EXPECT_EQ(ShopWorld::Filled(w.shop->R_stats), 1);
}

TEST_F(ShopStatsTest, ThePreviewIsTheOneWhoseKeyMatchesTheNameIgnoringCase) {
    w.Open();
    // ShopWorld creates the models in the order of kModelKeys, so this index is also the position
    // that ShownModels reports. Dereferencing it needs a name that has a key.
    const size_t m4a3e2 = *ShopScript::ModelIndex("M4A3E2");
    auto lower = w.Record("m4a3e2", "USA", 2, 5000);
    w.Select(lower);
    EXPECT_EQ(w.ShownModels(), std::vector<size_t>{m4a3e2});
    EXPECT_EQ(ShopWorld::Text(w.shop->tank_name), "M4A3E2") << "the kind's display name";
    EXPECT_EQ(lower->name, "m4a3e2") << "the record keeps its own spelling";

    w.Select(w.Record("Panther II", "GERMANY", 4, 5000));
    EXPECT_EQ(w.ShownModels(), std::vector<size_t>{*ShopScript::ModelIndex("panther ii")}) << "one at a time";
    EXPECT_NE(ShopScript::ModelIndex("Panther II"), ShopScript::ModelIndex("Panther")) << "whole names, not prefixes";

    w.Select(w.Record("Maus", "GERMANY", 4, 5000));
    EXPECT_TRUE(w.ShownModels().empty()) << "a name without a key shows none";
    EXPECT_EQ(ShopWorld::Text(w.shop->tank_name), "Maus");
    EXPECT_EQ(ShopWorld::Text(w.shop->price_Text), "5000") << "the rest of the selection still works";

    w.shop->Close();
    EXPECT_FALSE(w.shop->gameObject().activeSelf());
    for (const auto& model : w.shop->models) EXPECT_FALSE(model->activeSelf());
}

TEST_F(ShopStatsTest, AnEntryTakesItsPriceAndNameOnceAndGivesEveryTrackTheHealthCosts) {
    TemplateStats stats;
    stats.MaxHP = 640;
    stats.Damage = 90;
    stats.Precision = 71;
    stats.Armor = 44;
    stats.ReloadTime = 6.5f;
    stats.Penetration = 62;
    auto record = w.Record("KV-1", "USSR", 1, 5300, stats);
    // Copying a Tank copies its pointers to the cost lists, not the lists. The copy is made before
    // the entry starts, so it sees the new costs only if the start writes into the existing lists
    // instead of replacing them.
    auto boughtBefore = std::make_shared<Tank>(*record);
    // The true turns on SetVarAutmically, and Entry runs a frame, so the entry's start has already
    // filled the record when the checks begin.
    ShopButtonScript& entry = w.Entry(record, true);
    EXPECT_EQ(ShopWorld::Text(entry.button_text_price), "5300$");
    EXPECT_EQ(ShopWorld::Text(entry.tank_name_text), "KV-1");
    EXPECT_EQ(entry.tank_name, "KV-1");
    EXPECT_EQ(record->Health, 640) << "the template's MaxHP";
    EXPECT_EQ(record->Damage, 90);
    EXPECT_EQ(record->Precision, 71);
    EXPECT_EQ(record->Armor, 44);
    EXPECT_FLOAT_EQ(record->ReloadTime, 6.5f);
    EXPECT_EQ(record->Penetration, 62);
    // Record gives the health track 100 * k for k from 0 to 4 and the other tracks 7 throughout,
    // so a track that was not overwritten would stand out.
    const std::vector<int32_t> health{0, 100, 200, 300, 400};
    for (const auto* list : {&record->d_upgrade_cost, &record->p_upgrade_cost, &record->a_upgrade_cost,
                             &record->r_upgrade_cost, &record->aim_upgrade_cost}) {
        EXPECT_EQ(**list, health);
    }
    EXPECT_EQ(*boughtBefore->a_upgrade_cost, health) << "a copy made earlier shares the record's lists";

    // Changed after the entry's start, so the 5300 expected below can only come from the entry's
    // own stored price.
    record->Price = 9999;
    w.Open();
    entry.SendInfo();
    EXPECT_EQ(w.shop->Price, 5300) << "the price taken at the start";
    EXPECT_EQ(w.shop->Tonk(), record) << "the record itself is the selection";
}

TEST_F(ShopStatsTest, GetInfoRefreshesTheStatsOnlyWhenAsked) {
    TemplateStats stats;
    stats.MaxHP = 400;
    auto refreshed = w.Record("T-50", "USSR", 1, 5150, stats);
    auto kept = w.Record("Panzer III", "GERMANY", 1, 4700, stats);
    ShopButtonScript* entries[2] = {};
    // Built by hand because Entry would run a frame and start them. Both tanks have a template
    // MaxHP of 400 and a record Health of 1, so Health tells whether GetInfo refreshed the record.
    w.engine.Build([&] {
        // Not started yet, as a list never shown is.
        for (int k = 0; k < 2; ++k) {
            entries[k] = &w.engine.CreateGameObject("Entry").AddComponent<ShopButtonScript>();
            entries[k]->gameObject().SetActive(false);
        }
    });
    entries[0]->tank = refreshed;
    entries[0]->SetVarAutmically = true;
    entries[1]->tank = kept;
    // The placeholder name shows that the start has not run, so the refresh checked next is the
    // work of GetInfo alone.
    EXPECT_EQ(entries[0]->tank_name, ShopButtonScript::kNoName);
    EXPECT_EQ(entries[0]->GetInfo(), refreshed);
    EXPECT_EQ(refreshed->Health, 400);
    EXPECT_EQ(entries[1]->GetInfo(), kept);
    EXPECT_EQ(kept->Health, 1);
}

TEST_F(ShopStatsTest, OpeningResetsTheShopAndRefreshesTheConquestFlagsButKeepsTheSelection) {
    w.store->PlayerMoney = 8000;
    auto record = w.Record("T-50", "USSR", 1, 5150);
    w.SetBounds(1, 2000, 1, 20);
    w.Open();
    EXPECT_EQ(w.conquestCalls, (std::vector<std::string>{"load", "update", "load", "update"}))
        << "once when opened, once when it first starts";
    w.Select(record);
    ASSERT_TRUE(w.Buyable());

    // Drops the calls of the first opening. The shop starts only once, so the second opening must
    // add a single load and update pair.
    w.conquestCalls.clear();
    w.shop->Close();
    // The selected tank is buyable, so a text is put into the lock label by hand to give the
    // reopening something to clear.
    w.shop->TierlockTXT->text = "stale";
    w.Open();
    EXPECT_EQ(w.conquestCalls, (std::vector<std::string>{"load", "update"}));
    EXPECT_TRUE(w.shop->gameObject().activeSelf());
    EXPECT_FALSE(w.Buyable()) << "nothing is chosen on opening";
    EXPECT_EQ(ShopWorld::Text(w.shop->TierlockTXT), "");
    EXPECT_EQ(ShopWorld::Text(w.shop->tank_name), "");
    EXPECT_EQ(ShopWorld::Text(w.shop->Pmoney), "8000$");
    for (const auto* bar : {&w.shop->HP_stats, &w.shop->Armor_stats, &w.shop->DMG_stats, &w.shop->AIM_stats,
                            &w.shop->PEN_stats, &w.shop->R_stats}) {
        EXPECT_EQ(ShopWorld::Filled(*bar), 0);
    }
    EXPECT_EQ(w.shop->Tonk(), record) << "the selection survives closing";
    EXPECT_EQ(w.shop->Price, 5150);
}

}  // namespace
