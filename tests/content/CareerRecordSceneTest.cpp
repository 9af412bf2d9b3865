// The career record on the menu scene as the game assembles it: the nation choice, the shop's
// purchase, the garage's sale and the conquest's captures each count once where they happen (and
// a refused or unanswered one not at all); the main menu's RECORD opens the panel with the counts,
// and CLOSE or the back key close it.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "conquest/ConquestManager.h"
#include "conquest/TerritorryScript.h"
#include "core/Engine.h"
#include "data/CareerRecord.h"
#include "data/Storage.h"
#include "garage/TankPanelScript.h"
#include "scenes/GameContent.h"
#include "shell/SceneTable.h"
#include "support/KeyFeed.h"
#include "support/SceneLookups.h"
#include "support/TestEngine.h"
#include "ui/Button.h"
#include "ui/Label.h"

// Failures name the count by its key.
static void PrintTo(CareerRecord::Count count, std::ostream* out) {
    *out << CareerRecord::kFields[static_cast<size_t>(count)].key;
}

namespace {

using Count = CareerRecord::Count;
using Counts = std::map<Count, int32_t>;

// The fixture runs the menu scene with the game's own content, and the tests work it as a player
// would, by tapping buttons named by their scene path and pressing the back key. What happened is
// then read from the career counts in the shared Storage, or from the labels of the record panel.
class CareerRecordSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        keys = &testing_support::KeyFeed::Install(engine);
        content.Register(engine);
        engine.scenes().LoadScene(SceneTable::Index(SceneId::Menu));
        engine.RunFrames(3);
        // Taken after the scene has run its first frames. If it is missing, the failed assertion
        // in SetUp keeps the test body from running.
        store = Storage::instance;
        ASSERT_NE(store, nullptr);
    }
    // An object that Find does not reach is taken as not shown, so a closed panel and a wrong path
    // look the same; the tests also check for panels being open.
    bool Shown(const std::string& path) { return engine.Find(path) != nullptr; }
    std::string Text(const std::string& path) { return testing_support::LabelText(engine, path); }
    void Tap(const std::string& path) {
        testing_support::ClickButton(engine, path);
        // A fatal failure inside the helper ends the helper alone, so Tap has to ask for it before
        // it lets time run.
        if (HasFatalFailure()) return;
        engine.RunFor(0.5f);  // panels slide in
    }
    void Back() {
        keys->Tap(engine, engine::Key::Escape);
        engine.RunFrames(1);
    }
    // The counts that are not 0, but for the play time, which runs all along.
    Counts Moved() const {
        // Zero counts are left out, so an empty map means nothing was counted, and a count that
        // moved by mistake turns up as an extra entry in the comparison.
        Counts moved;
        for (const CareerRecord::Field& f : CareerRecord::kFields) {
            if (f.id == Count::PlaySeconds) continue;
            if (const int32_t n = store->career.Get(f.id); n != 0) moved[f.id] = n;
        }
        return moved;
    }
    TerritorryScript& Territory(int i) {
        // Looked up afresh at each call. The conquest must be open by then, and the index is not
        // checked.
        return *engine.FindObjectOfType<ConquestManager>()->territories[static_cast<size_t>(i)];
    }

    // Declared before the engine it is registered with, so it is destroyed after it.
    content::GameContent content = content::LoadGameContent();
    engine::Engine engine{testing_support::QuietOptions("career-scene")};
    testing_support::KeyFeed* keys = nullptr;
    Storage* store = nullptr;
};

// The steps are one continuous story: each starts on the screen, with the tanks and the money,
// that the step before left behind, and its counts are totals since the start. They cannot be
// reordered or run alone.
TEST_F(CareerRecordSceneTest, EachPurchaseSaleAndCaptureCountsOnceWhereItHappens) {
    struct Step {
        const char* name;
        std::function<void()> act;
        // The counts after it, from the start.
        Counts counts;
    };
    // Not known until the garage panel shows the tank's price, which is after the table below is
    // built. The step that opens the panel fills it in through its reference, and the -1 under
    // MoneyEarned marks where it belongs.
    int32_t sale = 0;
    const int32_t price = 5150;  // the T-50 in the shop
    const Step steps[] = {
        {"the nation choice's starting tanks are no purchase",
         [this] {
             Tap("Canvas/MainMenu/Play");
             Tap("Canvas/PlayMenu/NationChoice/USSR");
             Tap("Canvas/PlayMenu/NationChoice/Choose");
             Tap("Canvas/PlayMenu/NationChoice/SecondStage/Cancel");
             ASSERT_EQ(store->PlayerOwnedTanks.size(), 6u);
         },
         {}},
        {"a shop purchase answered no",
         [this] {
             Tap("Canvas/PlayMenu/Cards/Shop");
             Tap("Canvas/Shop/List/Viewport/USSR/T-50");
             Tap("Canvas/Shop/Buy");
             Tap("Canvas/BuyQuestion/Frame/No");
             ASSERT_EQ(store->PlayerOwnedTanks.size(), 6u);
         },
         {}},
        {"a shop purchase answered yes",
         [this] {
             // The refused purchase left the shop open with the T-50 chosen, so Buy is enough
             // here.
             Tap("Canvas/Shop/Buy");
             Tap("Canvas/BuyQuestion/Frame/Yes");
             ASSERT_EQ(store->PlayerOwnedTanks.size(), 7u);
         },
         {{Count::TanksBought, 1}, {Count::MoneySpent, price}}},
        {"a shop purchase beyond the money",
         [this] {
             // Far below the price of 5150, so the purchase cannot be paid for.
             store->PlayerMoney = 100;
             Tap("Canvas/Shop/List/Viewport/USSR/T-50");
             // The click's result is ignored, because the shop may refuse at the button or later.
             // If the question does come up it is answered yes, and the tank count must stay at 7
             // either way.
             engine.Find("Canvas/Shop/Buy")->GetComponent<engine::Button>()->Click();
             engine.RunFor(0.5f);
             if (Shown("Canvas/BuyQuestion")) Tap("Canvas/BuyQuestion/Frame/Yes");
             ASSERT_EQ(store->PlayerOwnedTanks.size(), 7u);
         },
         {{Count::TanksBought, 1}, {Count::MoneySpent, price}}},
        {"a garage sale answered no",
         [this, &sale] {
             Tap("Canvas/Shop/Back");
             Tap("Canvas/Garage/Slot1");
             // Read before the sale, while the tank is still owned and its panel is open; the next
             // step sells this same tank.
             sale = engine.FindObjectOfType<TankPanelScript>()->SellPrice();
             Tap("Canvas/TankPanel/Sell");
             Tap("Canvas/SellQuestion/Frame/No");
             ASSERT_EQ(store->PlayerOwnedTanks.size(), 7u);
         },
         {{Count::TanksBought, 1}, {Count::MoneySpent, price}}},
        {"a garage sale answered yes",
         [this] {
             Tap("Canvas/TankPanel/Sell");
             Tap("Canvas/SellQuestion/Frame/Yes");
             ASSERT_EQ(store->PlayerOwnedTanks.size(), 6u);
         },
         {{Count::TanksBought, 1}, {Count::MoneySpent, price}, {Count::TanksSold, 1}, {Count::MoneyEarned, -1}}},
        {"an attack that captures a territory; the tanks it loses are no sale",
         [this] {
             Back();  // the garage
             Tap("Canvas/PlayMenu/Cards/Conquest");
             for (int i = 0; i < 9; ++i) ASSERT_NE(Territory(i).owner, "YOU");
             // With one point of health left, the attack is sure to be strong enough.
             Territory(4).health = 1;
             const TankList& owned = store->PlayerOwnedTanks;
             Territory(4).AttackTerritory({owned[0], owned[1], owned[2]}, true);
             // This attack plays out over time, so the owner is checked after 8 s. The
             // counter-attack in the next step uses the overload that takes a number and is
             // checked at once, with no frame in between.
             engine.RunFor(8);
             ASSERT_EQ(Territory(4).owner, "YOU");
         },
         {{Count::TanksBought, 1},
          {Count::MoneySpent, price},
          {Count::TanksSold, 1},
          {Count::MoneyEarned, -1},
          {Count::TerritoriesTaken, 1}}},
        {"a counter-attack that takes it back",
         [this] {
             Territory(4).health = 1;
             Territory(4).AttackTerritory(1'000'000, nullptr);
             ASSERT_NE(Territory(4).owner, "YOU");
         },
         {{Count::TanksBought, 1},
          {Count::MoneySpent, price},
          {Count::TanksSold, 1},
          {Count::MoneyEarned, -1},
          {Count::TerritoriesTaken, 1},
          {Count::TerritoriesLost, 1}}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        Counts expected = s.counts;
        // The table is const, so the real sum goes into a copy. After the sale the map must read
        // one bought, 5150 spent, one sold and the sale price earned.
        if (expected.contains(Count::MoneyEarned)) expected[Count::MoneyEarned] = sale;
        EXPECT_EQ(Moved(), expected);
    }
    // Shows that a real price was read; with 0 the earnings would prove nothing.
    EXPECT_GT(sale, 0);
}

TEST_F(CareerRecordSceneTest, RecordOpensFromTheMainMenuWithTheCountsAndClosesByCloseOrTheBackKey) {
    // The record is filled directly, without playing. The siege result goes to the records and not
    // to the career, which is why the panel shows a best of 11 beside 0 played. The play time is
    // 7200 + 420 = 7620 s, shown as 2 h 07 min with the minutes padded to two digits.
    store->career.TankBought();
    store->career.Earned(4200);
    store->career.SettleBattle(3, true, 5);
    store->records.Settle(-2, false, 11, store->SummerLevelStats.size());
    store->SummerLevelStats[1].unlocked = true;
    store->career.AddPlayTime(2 * 3600 + 60 * 7);
    const std::string panel = "Canvas/MainMenu/Record";
    const std::string frame = panel + "/Frame/";
    std::vector<std::pair<std::string, std::string>> shown{
        {"Contracts/Played", "1"},
        {"Contracts/Won", "1"},
        {"Contracts/Best", ""},
        {"SiegeMedium/Played", "0"},
        {"SiegeMedium/Won", ""},
        {"SiegeMedium/Best", "11"},
        {"HighestContract/Value", "Level 1"},
        {"Destroyed/Value", "5"},
        {"Earned/Value", "4200$"},
        {"Spent/Value", "0$"},
        {"Bought/Value", "1"},
        {"Sold/Value", "0"},
        {"PlayTime/Value", "2 h 07 min"},
    };
    ASSERT_FALSE(Shown(panel));
    struct Closing {
        const char* name;
        std::function<void()> close;
    };
    const Closing closings[] = {
        {"CLOSE", [&] { Tap(frame + "Close"); }},
        {"the back key", [this] { Back(); }},
    };
    // Each way of closing gets its own opening, and the second round also proves that the first
    // one left the menu usable.
    for (const Closing& c : closings) {
        SCOPED_TRACE(c.name);
        Tap("Canvas/MainMenu/MoreButtons/Record");
        ASSERT_TRUE(Shown(panel));
        EXPECT_FALSE(Shown("Canvas/Scenery")) << "hidden behind the panel";
        for (const auto& [cell, value] : shown) EXPECT_EQ(Text(frame + cell), value) << cell;
        c.close();
        EXPECT_FALSE(Shown(panel));
        EXPECT_TRUE(Shown("Canvas/MainMenu"));
        EXPECT_TRUE(Shown("Canvas/Scenery"));
        // Opened again it shows what changed meanwhile.
        store->career.TankSold();
        store->career.TankSold();
        // Entry 11 is the Sold/Value cell, counted from 0, so rows added above it must move this
        // index. It reads 0 at the first opening and 2 at the second.
        shown[11].second = std::to_string(store->career.Get(Count::TanksSold));
    }
    Tap("Canvas/MainMenu/MoreButtons/Record");
    // Two rounds with two sales each make 4.
    EXPECT_EQ(Text(frame + "Sold/Value"), "4");
    Back();
    Back();
    EXPECT_TRUE(Shown("Canvas/MainMenu")) << "a second press finds nothing more to close";
}

}  // namespace
