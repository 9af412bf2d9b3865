// Where the player stands in the shop: each entry's tier, its lock and how many of it are owned;
// the question a buy asks first; a new nation list clearing the detail.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopWorld.h"
#include "ui/UiStyle.h"

namespace {

using shop_test::ShopWorld;

// Runs the shop through opening, selecting, buying and changing the nation, then reads the outcome
// from labels, colours, popups and the store's money and owned tanks. A test first fills the store
// and sets the map's flags, then opens the shop, because the entries show their lock and count as
// of that opening. A buy goes from the button to Purasche; once AddBuyQuestion has been called it
// waits there for an answer, otherwise it completes at once. The fixture gives each test a new
// world, so nothing owned or unlocked carries over between tests.
class ShopStandingTest : public ::testing::Test {
protected:
    // Puts a tank straight into the store without paying or telling the shop, so the tests open
    // the shop again before reading a count. Country and tier keep their defaults: the expected
    // counts rest on name and premium flag alone.
    void Own(const std::string& name, bool premium = false) {
        auto t = std::make_shared<Tank>();
        t->name = name;
        t->IsPremium = premium;
        w.store->PlayerOwnedTanks.push_back(t);
    }
    // True means only that the button took the click. With a question added nothing is bought yet
    // at that point, so money and owned tanks have to be checked separately.
    bool Buy() { return w.Press(*w.shop->Buy_button); }

    ShopWorld w;
};

TEST_F(ShopStandingTest, EachEntryShowsItsTierAndALockWhileTheMapKeepsTheTierClosed) {
    struct Case {
        const char* name;
        int32_t tier;
        const char* country;
        bool ConquestManager::*flag;  // nullptr: a tier no flag opens
        bool held;
        const char* tierText;
        bool locked;
    };
    const Case cases[] = {
        {"tier one, no flag needed", 1, "USSR", nullptr, false, "TIER I", false},
        {"tier two, not held", 2, "GERMANY", &ConquestManager::TIER2GERMANY, false, "TIER II", true},
        {"tier two, held", 2, "GERMANY", &ConquestManager::TIER2GERMANY, true, "TIER II", false},
        {"tier three, not held", 3, "USA", &ConquestManager::TIER3USA, false, "TIER III", true},
        {"tier four, held", 4, "USSR", &ConquestManager::TIER4USSR, true, "TIER IV", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShopButtonScript& entry = w.Entry(w.Record(c.name, c.country, c.tier, 5000));
        // The cases share one world, so a flag can still hold what an earlier case left: the
        // second case ends with TIER2GERMANY true. Setting it here each time keeps the cases
        // independent of their order.
        if (c.flag) w.map->*c.flag = c.held;
        w.Open();
        EXPECT_EQ(ShopWorld::Text(entry.tier_text), c.tierText);
        EXPECT_EQ(entry.lock_mark->activeSelf(), c.locked);
        EXPECT_EQ(entry.tier_text->color, c.locked ? engine::UiStyle::kBad : engine::UiStyle::kMoney);
        if (!c.flag) continue;
        // The lock follows the map at the next opening.
        w.map->*c.flag = !c.held;
        w.Open();
        EXPECT_EQ(entry.lock_mark->activeSelf(), !c.locked);
    }
}

TEST_F(ShopStandingTest, EachEntryCountsTheOwnedTanksOfItsKindAndABuyAddsOne) {
    w.store->PlayerMoney = 100'000;
    // Both records are tier two of the USSR, so the buy at the end needs this flag.
    w.map->TIER2USSR = true;
    auto record = w.Record("t-34-85", "USSR", 2, 17800);
    ShopButtonScript& entry = w.Entry(record);
    ShopButtonScript& other = w.Entry(w.Record("KV-2", "USSR", 2, 18150));
    w.Open();
    EXPECT_EQ(ShopWorld::Text(entry.owned_text), "Owned: 0");

    // Of the four tanks added, the first two match the record's name ignoring case, the third is
    // premium and the fourth has another name, hence 2.
    Own("T-34-85");
    Own("t-34-85");
    Own("t-34-85", true);  // the premium kind of the same name is another kind
    Own("T-50");
    w.Open();
    EXPECT_EQ(ShopWorld::Text(entry.owned_text), "Owned: 2");
    EXPECT_EQ(entry.owned_text->color, engine::UiStyle::kGood);
    EXPECT_EQ(ShopWorld::Text(other.owned_text), "Owned: 0");
    EXPECT_EQ(other.owned_text->color, engine::UiStyle::kDisabledText);

    // Select makes a second entry for the same record and presses that one. The count of 3 on the
    // first entry therefore shows that a buy refreshes the list, not just the pressed entry.
    w.Select(record);
    ASSERT_TRUE(Buy());
    EXPECT_EQ(ShopWorld::Text(entry.owned_text), "Owned: 3") << "the list shows the buy at once";
}

TEST_F(ShopStandingTest, BuyAsksWithThePriceAndTheMoneyLeftAndOnlyYesBuys) {
    ConfirmPanel& question = w.AddBuyQuestion();
    // Enough for exactly one: 22000 - 17800 = 4200, which is the sum named in the question and too
    // little for a second buy.
    w.store->PlayerMoney = 22000;
    w.map->TIER2USSR = true;
    auto record = w.Record("t-34-85", "USSR", 2, 17800);
    w.Open();
    w.Select(record);

    ASSERT_TRUE(Buy());
    EXPECT_TRUE(question.Asking());
    EXPECT_EQ(ShopWorld::Text(question.question), "Buy T-34-85 for 17800$? 4200$ left");
    EXPECT_EQ(w.store->PlayerMoney, 22000) << "nothing is bought before the answer";
    EXPECT_TRUE(w.store->PlayerOwnedTanks.empty());
    EXPECT_TRUE(w.Popups().empty());

    ASSERT_TRUE(question.noButton->Click());
    EXPECT_FALSE(question.Asking());
    EXPECT_EQ(w.store->PlayerMoney, 22000) << "NO keeps the money";
    EXPECT_TRUE(w.store->PlayerOwnedTanks.empty());

    // The selection outlives a NO, so the same tank can be asked about again without choosing it
    // anew.
    ASSERT_TRUE(Buy());
    ASSERT_TRUE(question.yesButton->Click());
    EXPECT_EQ(w.store->PlayerMoney, 4200);
    ASSERT_EQ(w.store->PlayerOwnedTanks.size(), 1u);
    EXPECT_EQ(w.store->PlayerOwnedTanks[0]->name, "t-34-85") << "the stored name, not the shown one";
    EXPECT_EQ(w.Popups(), std::vector<std::string>{"-17800$"});
    EXPECT_EQ(ShopWorld::Text(w.shop->Pmoney), "4200$");
    EXPECT_FALSE(w.Buyable()) << "4200$ no longer reaches the price";
}

TEST_F(ShopStandingTest, AnAnswerGivenAfterTheSelectionOrTheMoneyChangedBuysNothing) {
    ConfirmPanel& question = w.AddBuyQuestion();
    // Covers either tank, at 5000 or 5300, so in the first half only the changed selection can
    // stop the buy.
    w.store->PlayerMoney = 20000;
    auto first = w.Record("T-50", "USSR", 1, 5000);
    auto second = w.Record("KV-1", "USSR", 1, 5300);
    w.Open();

    w.Select(first);
    ASSERT_TRUE(Buy());
    w.Select(second);  // another tank chosen under the question
    question.Yes();
    EXPECT_EQ(w.store->PlayerMoney, 20000);
    EXPECT_TRUE(w.store->PlayerOwnedTanks.empty());

    ASSERT_TRUE(Buy());
    // The selection stays on KV-1 this time, and 5000 is 300 short of its price, so the money
    // alone must stop the buy.
    w.store->PlayerMoney = 5000;  // spent elsewhere meanwhile
    question.Yes();
    EXPECT_EQ(w.store->PlayerMoney, 5000);
    EXPECT_TRUE(w.store->PlayerOwnedTanks.empty());
}

TEST_F(ShopStandingTest, ANewNationListClearsTheDetail) {
    FiltersScript* filters = nullptr;
    w.engine.Build([&] {
        filters = &w.engine.CreateGameObject("Filter").AddComponent<FiltersScript>();
        filters->shop = *w.shop;
    });
    w.engine.RunFrames(1);
    // More than the price of 18150, which leaves the closed tier as the reason the tank can't be
    // bought.
    w.store->PlayerMoney = 100'000;
    w.Open();
    w.SetBounds(100, 200, 2.5f, 6.9f);
    w.Select(w.Record("KV-2", "USSR", 2, 18150, TemplateStats{.MaxHP = 180}));  // locked: no flag held
    // These checks make sure the detail is filled first; without them the empty values expected
    // below could pass with nothing having been cleared.
    ASSERT_EQ(ShopWorld::Text(w.shop->tank_name), "KV-2");
    ASSERT_NE(ShopWorld::Text(w.shop->TierlockTXT), "");
    ASSERT_FALSE(w.ShownModels().empty());

    filters->SetGermany();
    EXPECT_EQ(ShopWorld::Text(w.shop->tank_name), "");
    EXPECT_EQ(ShopWorld::Text(w.shop->TierlockTXT), "");
    EXPECT_FALSE(w.shop->price_Text->gameObject().activeSelf());
    EXPECT_TRUE(w.ShownModels().empty());
    // Zero differs from the lowest stat: a selected tank fills at least one segment, so an empty
    // bar means that no tank is shown.
    for (const auto* bar : {&w.shop->HP_stats, &w.shop->Armor_stats, &w.shop->DMG_stats, &w.shop->AIM_stats,
                            &w.shop->PEN_stats, &w.shop->R_stats}) {
        EXPECT_EQ(ShopWorld::Filled(*bar), 0);
    }
    EXPECT_FALSE(w.Buyable());
    EXPECT_EQ(w.shop->Tonk(), nullptr);
    w.shop->Purasche();  // nor does a direct call buy what is no longer shown
    EXPECT_TRUE(w.store->PlayerOwnedTanks.empty());
}

}  // namespace
