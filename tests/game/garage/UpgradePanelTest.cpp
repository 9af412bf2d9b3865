/*
 * Checks the panel that raises a tank's stats for money. Each row ties a stat to its button, price
 * label and level bar through UpgradePanel::kTracks, and the helpers look rows up there. A step
 * takes the price for the current level, raises level and stat, and refreshes this panel, the tank
 * panel and the garage; at level 5 the row shows MAX. The panel works on the tank that the tank
 * panel has open, so a tank is opened first. The level bar is also tested alone, and so is the
 * preview of the next step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GarageWorld.h"
#include "data/StatTable.h"
#include "garage/TankUpgrade.h"

namespace {

using garage_test::GarageWorld;

class UpgradePanelTest : public ::testing::Test {
protected:
    // Opens the upgrade panel on garage tank `slot` the way the tank panel's button does.
    void OpenUpgrades(size_t slot) {
        w.Open(slot);
        // A failing ASSERT leaves only this helper, not the test that called it, so the test would
        // run on with the panel closed.
        ASSERT_TRUE(w.upgradeButton->Click());
        ASSERT_TRUE(GarageWorld::Shown(*w.upgrades));
    }
    // Finds a stat's row by its id. A stat without a row would get the first one, so the helpers
    // are only meaningful for stats listed in kTracks.
    const UpgradePanel::Track& Track(TankStat stat) const {
        for (const UpgradePanel::Track& t : UpgradePanel::kTracks) {
            if (t.stat == stat) return t;
        }
        return UpgradePanel::kTracks.front();
    }
    // The dot binds tighter than ->*, so the row's member pointer is fetched first and then
    // applied to the panel. Cost and Filled work the same way.
    engine::Button& Button(TankStat s) { return *(w.upgrades->*Track(s).button); }
    std::string Cost(TankStat s) { return GarageWorld::Text(w.upgrades->*Track(s).cost); }
    // Filled segments of the stat's bar.
    int Filled(TankStat s) {
        int n = 0;
        for (const auto& segment : (w.upgrades->*Track(s).bar)->fills) n += segment->sprite == "filled";
        return n;
    }
    // The price stat s asks at level L (GarageWorld's lists: 1000 x its place in StatTable x L).
    static int32_t PriceOf(TankStat s, int32_t level) { return 1000 * (static_cast<int32_t>(s) + 1) * level; }

    GarageWorld w;
};

TEST_F(UpgradePanelTest, EachButtonShowsThePriceFromItsOwnStatsList) {
    TankList owned = w.Own(3);
    // Different levels make a mixed-up list visible. Damage at level 3 costs 2000 x 3 = 6000; read
    // from the precision list it would be 9000.
    owned[0]->h_upgrade_level = 2;
    owned[0]->d_upgrade_level = 3;
    owned[0]->aim_upgrade_level = 4;
    w.store->PlayerMoney = 1'000'000;
    OpenUpgrades(0);
    StatTable::ForEach([&](const auto& stat) {
        SCOPED_TRACE(stat.name);
        // The list holds smart pointers, and get() supplies the plain pointer that ->* is applied
        // to.
        const int32_t level = owned[0].get()->*stat.level;
        EXPECT_EQ(Cost(stat.id), std::to_string(PriceOf(stat.id, level)));
        EXPECT_EQ(Filled(stat.id), level);
        EXPECT_TRUE(Button(stat.id).interactable);
    });
    // The damage button reads the damage list, never the precision one beside it.
    EXPECT_EQ(Cost(TankStat::Damage), "6000");
    EXPECT_EQ(Cost(TankStat::Precision), "12000");
}

TEST_F(UpgradePanelTest, ADamageStepChargesItsPriceRaisesTheLevelAndRefreshesEverything) {
    TankList owned = w.Own(3);
    // One step from level 1 costs 2000 and leaves 8000. The next price shown is then 2000 x 2.
    w.store->PlayerMoney = 10'000;
    OpenUpgrades(1);
    ASSERT_EQ(Cost(TankStat::Damage), "2000");
    ASSERT_TRUE(Button(TankStat::Damage).Click());
    EXPECT_EQ(w.store->PlayerMoney, 8000);
    EXPECT_EQ(owned[1]->d_upgrade_level, 2);
    EXPECT_EQ(owned[1]->Damage, 103);
    EXPECT_EQ(Filled(TankStat::Damage), 2);
    EXPECT_EQ(Cost(TankStat::Damage), "4000");
    EXPECT_EQ(GarageWorld::Text(w.panel->DMG_text), "103") << "the tank panel is refreshed";
    EXPECT_EQ(GarageWorld::Text(w.garage->money), "8000$") << "and so is the garage";
    EXPECT_TRUE(GarageWorld::Shown(*w.upgrades));
    EXPECT_EQ(owned[0]->d_upgrade_level, 1) << "only the tank shown";
}

TEST_F(UpgradePanelTest, TwoHealthStepsTruncateEachGain) {
    TankList owned = w.Own(3);
    // Exactly the first two steps. Health goes from 150 by 7.5, cut to 7, to 157, and then by
    // 7.85, cut to 7, to 164. Carrying the fractions along would have given 165.
    w.store->PlayerMoney = 1000 + 2000;
    OpenUpgrades(0);
    ASSERT_TRUE(Button(TankStat::Health).Click());
    EXPECT_EQ(GarageWorld::Text(w.panel->HP_text), "157");
    ASSERT_TRUE(Button(TankStat::Health).Click());
    EXPECT_EQ(GarageWorld::Text(w.panel->HP_text), "164");
    EXPECT_EQ(w.store->PlayerMoney, 0) << "money exactly equal to the price was enough";
    EXPECT_FALSE(Button(TankStat::Health).interactable);
}

TEST_F(UpgradePanelTest, MoneyOneBelowThePriceLeavesTheButtonOffAndExactlyEqualTurnsItOn) {
    TankList owned = w.Own(3);
    owned[0]->r_upgrade_level = 2;  // reload is the fifth list: 5000 x 2
    w.store->PlayerMoney = 9'999;
    OpenUpgrades(0);
    EXPECT_EQ(Cost(TankStat::ReloadTime), "10000") << "the price shows even when it cannot be paid";
    EXPECT_FALSE(Button(TankStat::ReloadTime).interactable);
    EXPECT_FALSE(Button(TankStat::ReloadTime).Click());
    EXPECT_EQ(owned[0]->r_upgrade_level, 2);
    EXPECT_TRUE(Button(TankStat::Health).interactable) << "1000 is still within reach";

    w.store->PlayerMoney = 10'000;
    // The money was changed behind the open panel's back, so the panel is filled again before its
    // button is clicked.
    w.upgrades->Iniialize();
    ASSERT_TRUE(Button(TankStat::ReloadTime).Click());
    EXPECT_EQ(w.store->PlayerMoney, 0);
    EXPECT_EQ(owned[0]->r_upgrade_level, 3);
    for (const UpgradePanel::Track& t : UpgradePanel::kTracks) {
        EXPECT_FALSE((w.upgrades->*t.button)->interactable) << "nothing is affordable with 0";
    }
}

TEST_F(UpgradePanelTest, TheLastLevelShowsMaxAndDoesNotReact) {
    TankList owned = w.Own(3);
    // The level is set directly to the last one, so the row must refuse even though there is
    // plenty of money.
    owned[0]->p_upgrade_level = 5;
    owned[0]->Penetration = 80;
    w.store->PlayerMoney = 1'000'000;
    OpenUpgrades(0);
    EXPECT_EQ(Cost(TankStat::Penetration), "MAX");
    EXPECT_EQ(Filled(TankStat::Penetration), 5);
    EXPECT_FALSE(Button(TankStat::Penetration).Click());
    EXPECT_EQ(owned[0]->Penetration, 80);
    EXPECT_EQ(w.store->PlayerMoney, 1'000'000);

    // Four steps take a track from 1 to MAX.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(Button(TankStat::Armor).Click()) << i;
    EXPECT_EQ(owned[0]->a_upgrade_level, 5);
    EXPECT_EQ(Cost(TankStat::Armor), "MAX");
    EXPECT_EQ(w.store->PlayerMoney, 1'000'000 - 4000 * (1 + 2 + 3 + 4));
}

TEST_F(UpgradePanelTest, ClosingHidesThePanelAndRefillsTheGarage) {
    TankList owned = w.Own(3);
    w.store->PlayerMoney = 77;
    OpenUpgrades(0);
    // Changed while the panel is open, so "88$" can only appear if closing fills the garage again.
    w.store->PlayerMoney = 88;
    w.upgrades->Close();
    EXPECT_FALSE(GarageWorld::Shown(*w.upgrades));
    EXPECT_EQ(GarageWorld::Text(w.garage->money), "88$");
    EXPECT_TRUE(GarageWorld::Shown(*w.panel)) << "the tank panel stays open under it";
}

TEST_F(UpgradePanelTest, WithNoTankShownNothingCanBeUpgraded) {
    w.Own(3);
    w.store->PlayerMoney = 1'000'000;
    // Filled directly, without a tank being opened first. The money would be enough, so the
    // missing tank is what keeps the buttons off.
    w.upgrades->Iniialize();
    EXPECT_TRUE(GarageWorld::Shown(*w.upgrades));
    for (const UpgradePanel::Track& t : UpgradePanel::kTracks) EXPECT_FALSE((w.upgrades->*t.button)->interactable);
}

TEST(TankStatsTest, SegmentsUpToTheValueAreFilled) {
    engine::Engine engine{testing_support::QuietOptions("bars")};
    TankStats* bar = nullptr;
    engine.Build([&] {
        auto& o = engine.CreateGameObject("Bar");
        bar = &o.AddComponent<TankStats>();
        bar->Sprite_Filled = {"", engine::Color::Hex(0x6FCF52)};
        bar->Sprite_Empty = {"", engine::Color::Hex(0x3C4A3E)};
        for (int i = 0; i < 5; ++i) {
            bar->fills.emplace_back(&engine.CreateGameObject("Segment", &o).AddComponent<engine::Image>());
        }
    });
    struct Case {
        int value;
        int filled;
    };
    // Values below 0 fill nothing and values above 5 fill all five. The cases share one bar, so
    // going from 9 to 1 also shows that segments filled earlier are emptied again.
    for (const Case c : {Case{3, 3}, Case{0, 0}, Case{-2, 0}, Case{5, 5}, Case{9, 5}, Case{1, 1}}) {
        SCOPED_TRACE(c.value);
        bar->SetFill(c.value);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(bar->fills[size_t(i)]->color, i < c.filled ? bar->Sprite_Filled.color : bar->Sprite_Empty.color)
                << "segment " << i + 1;
        }
    }
}

}  // namespace

namespace {

// Each row shows the stat now and after its next step; a step the game's truncation leaves at +0
// says so before it is bought, and is still offered (the rule stands); a step that adds anything
// says nothing more.
TEST(UpgradeRowTest, AStepThatGainsNothingSaysSoAndARealGainDoesNot) {
    // One row: the stat to look at, how to prepare the tank, the preview text expected, and
    // whether the note about gaining nothing should appear.
    struct Case {
        const char* name;
        TankStat stat;
        std::function<void(Tank&)> set;
        const char* preview;
        bool noGain;
    };
    const Case cases[] = {
        {"armour 31: 0.62 truncates to 0", TankStat::Armor, [](Tank& t) { t.Armor = 31; }, "31 \u2192 31", true},
        {"armour 49: 0.98 truncates to 0", TankStat::Armor, [](Tank& t) { t.Armor = 49; }, "49 \u2192 49", true},
        {"armour 50 gains 1", TankStat::Armor, [](Tank& t) { t.Armor = 50; }, "50 \u2192 51", false},
        {"health 19: 0.95", TankStat::Health, [](Tank& t) { t.Health = 19; }, "19 \u2192 19", true},
        {"health 20 gains 1", TankStat::Health, [](Tank& t) { t.Health = 20; }, "20 \u2192 21", false},
        {"damage 33: 0.99", TankStat::Damage, [](Tank& t) { t.Damage = 33; }, "33 \u2192 33", true},
        {"penetration 34 gains 1", TankStat::Penetration, [](Tank& t) { t.Penetration = 34; }, "34 \u2192 35", false},
        {"precision always gains 1", TankStat::Precision, [](Tank& t) { t.Precision = 1; }, "1 \u2192 2", false},
        {"reload time shortens", TankStat::ReloadTime, [](Tank& t) { t.ReloadTime = 4; }, "4.00 \u2192 3.88", false},
        {"at the last level there is no step", TankStat::Armor,
         [](Tank& t) {
             // At 31 a further step would gain nothing, but at level 5 there is no step, so
             // neither the arrow nor the note may appear.
             t.Armor = 31;
             t.a_upgrade_level = 5;
         },
         "31", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so no stat or level carries over from the one before.
        GarageWorld w;
        TankList owned = w.Own(1);
        c.set(*owned[0]);
        w.store->PlayerMoney = 1'000'000;
        w.Open(0);
        ASSERT_TRUE(w.upgradeButton->Click());
        // previews and notes are indexed in the order of kTracks. The search has no end check, so
        // each stat in the table must have a row there.
        size_t row = 0;
        while (UpgradePanel::kTracks[row].stat != c.stat) ++row;
        EXPECT_EQ(GarageWorld::Text(w.upgrades->previews[row]), c.preview);
        EXPECT_EQ(GarageWorld::Text(w.upgrades->notes[row]), c.noGain ? UpgradePanel::kNoGain : "");
        EXPECT_EQ((w.upgrades->*UpgradePanel::kTracks[row].button)->interactable,
                  TankUpgrade::Level(*owned[0], c.stat) < 5)
            << "a step that gains nothing can still be bought";
    }
}

}  // namespace
