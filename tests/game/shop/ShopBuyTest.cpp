// Buying: the money test, the garage's 24 slots, a copy of its own for every buy, and the tier
// locks that follow the conquest map's flags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopWorld.h"

namespace {

using shop_test::ShopWorld;

// Works on a ShopWorld, which holds the store, the shop and the conquest map. Tests change the
// store's money and tanks directly and then go through the shop's own controls.
class ShopBuyTest : public ::testing::Test {
protected:
    // Fills the garage with n blank tanks, replacing what was there. Only their number matters to
    // the limit of 24.
    void Own(size_t n) {
        w.store->PlayerOwnedTanks.clear();
        for (size_t k = 0; k < n; ++k) w.store->PlayerOwnedTanks.push_back(std::make_shared<Tank>());
    }
    // The result tells whether the button took the press, not whether a tank was bought: a full
    // garage still gives true and refuses afterwards, while a locked tank gives false.
    bool Buy() { return w.Press(*w.shop->Buy_button); }

    ShopWorld w;
};

TEST_F(ShopBuyTest, TheTwentyFourthTankIsBoughtAndTheTwentyFifthRefusedWithAPopup) {
    w.store->PlayerMoney = 20000;
    Own(23);
    auto record = w.Record("T-50", "USSR", 1, 5000);
    w.Open();
    w.Select(record);
    ASSERT_TRUE(Buy());
    EXPECT_EQ(w.store->PlayerOwnedTanks.size(), 24u);
    EXPECT_EQ(w.store->PlayerMoney, 15000);
    EXPECT_EQ(w.Popups(), std::vector<std::string>{"-5000$"});
    EXPECT_EQ(ShopWorld::Text(w.shop->Pmoney), "15000$");

    // Runs just past the popup's three seconds, so the refusal checked below stands alone in the
    // list.
    w.engine.RunFor(3.1f);
    EXPECT_TRUE(w.Popups().empty()) << "a popup lasts 3 seconds";
    ASSERT_TRUE(w.Buyable()) << "the money still reaches the price: only the buy finds the garage full";
    ASSERT_TRUE(Buy());
    // Neither the tanks nor the money may change on a refusal, so the garage has to be checked
    // before anything is paid.
    EXPECT_EQ(w.store->PlayerOwnedTanks.size(), 24u);
    EXPECT_EQ(w.store->PlayerMoney, 15000);
    EXPECT_EQ(w.Popups(), std::vector<std::string>{"No more free slots in garage!"});
}

TEST_F(ShopBuyTest, MoneyEqualToThePriceBuysAndLeavesTheButtonDisabledAtZero) {
    w.store->PlayerMoney = 5000;
    w.Open();
    w.Select(w.Record("T-50", "USSR", 1, 5000));
    EXPECT_TRUE(w.Buyable());
    EXPECT_EQ(w.shop->price_Text->color, w.shop->affordableColor);
    EXPECT_EQ(ShopWorld::Text(w.shop->price_Text), "5000") << "the bare number";
    EXPECT_TRUE(w.shop->price_Text->gameObject().activeSelf());
    ASSERT_TRUE(Buy());
    // The price is met exactly, 5000 against 5000, and the same tank is then too dear at 0. The
    // button and the colour follow the buy without a new selection.
    EXPECT_EQ(w.store->PlayerMoney, 0);
    EXPECT_FALSE(w.Buyable());
    EXPECT_EQ(w.shop->price_Text->color, w.shop->tooDearColor);
    EXPECT_EQ(ShopWorld::Text(w.shop->Pmoney), "0$");

    w.store->PlayerMoney = 4999;
    w.Select(w.Record("T-34-57", "USSR", 1, 5000));
    EXPECT_FALSE(w.Buyable()) << "one short";
    EXPECT_EQ(ShopWorld::Text(w.shop->TierlockTXT), "") << "no message for money";
}

TEST_F(ShopBuyTest, BuyingTwiceGivesTwoSeparateTanksThatShareTheRecordsCostLists) {
    w.store->PlayerMoney = 20000;
    auto record = w.Record("KV-1", "USSR", 1, 5000);
    w.Open();
    w.Select(record);
    ASSERT_TRUE(Buy());
    // Pressed again without selecting anew: the selection outlives a buy, and 15000 left is enough
    // for the second 5000.
    ASSERT_TRUE(Buy());
    ASSERT_EQ(w.store->PlayerOwnedTanks.size(), 2u);
    const auto first = w.store->PlayerOwnedTanks[0];
    const auto second = w.store->PlayerOwnedTanks[1];
    // These compare pointers, so they show separate objects and not differing contents. The owned
    // tank must not be the shop's record either, or an upgrade would alter what is sold next.
    EXPECT_NE(first, second);
    EXPECT_NE(first, record);
    EXPECT_EQ(first->name, "KV-1");
    // Changes one tank and then reads the other and the record. Damage is compared with the
    // record, so a change leaking into either of them would show.
    first->d_upgrade_level = 3;
    first->Damage += 10;
    EXPECT_EQ(second->d_upgrade_level, 1);
    EXPECT_EQ(second->Damage, record->Damage);
    EXPECT_EQ(first->h_upgrade_cost, record->h_upgrade_cost) << "the Tank copy shares the cost lists";

    w.store->PlayerOwnedTanks.erase(w.store->PlayerOwnedTanks.begin());
    EXPECT_EQ(w.store->PlayerOwnedTanks.front(), second) << "one lost, the other stays";
}

// Ties a tier and a country to the one flag that opens them. The pointer to member lets one loop
// read and set each flag by name.
struct TierCase {
    int32_t tier;
    const char* country;
    bool ConquestManager::*flag;
};

constexpr TierCase kTierCases[] = {
    {2, "USA", &ConquestManager::TIER2USA},         {2, "USSR", &ConquestManager::TIER2USSR},
    {2, "GERMANY", &ConquestManager::TIER2GERMANY}, {3, "USA", &ConquestManager::TIER3USA},
    {3, "USSR", &ConquestManager::TIER3USSR},       {3, "GERMANY", &ConquestManager::TIER3GERMANY},
    {4, "USA", &ConquestManager::TIER4USA},         {4, "USSR", &ConquestManager::TIER4USSR},
    {4, "GERMANY", &ConquestManager::TIER4GERMANY},
};

// Sets all the flags listed in the table, so a test can start from every territory held or none
// and then turn a single one.
void SetAllFlags(ConquestManager& map, bool on) {
    for (const TierCase& c : kTierCases) map.*c.flag = on;
}

TEST_F(ShopBuyTest, EachTierOfEachNationWaitsForItsOwnFlagWhateverTheMoney) {
    w.store->PlayerMoney = 1'000'000;
    w.Open();
    for (const TierCase& c : kTierCases) {
        SCOPED_TRACE(std::to_string(c.tier) + " " + c.country);
        // The expected text is put together from the row, so tier 3 and USA give "You need to own
        // TIER 3 USA Territory to be able to buy this tank". The tier 2 messages end in "thi
        // tank", hence the choice by tier.
        const std::string expected = "You need to own TIER " + std::to_string(c.tier) + " " + c.country +
                                     " Territory to be able to buy " + (c.tier == 2 ? "thi" : "this") + " tank";
        auto record = w.Record(std::string(c.country) + std::to_string(c.tier), c.country, c.tier, 5000);

        // Every other flag held: the lock reads this one.
        SetAllFlags(*w.map, true);
        w.map->*c.flag = false;
        w.Select(record);
        EXPECT_EQ(ShopWorld::Text(w.shop->TierlockTXT), expected);
        EXPECT_FALSE(w.Buyable());
        EXPECT_EQ(w.shop->price_Text->color, w.shop->affordableColor) << "the money test passed";

        SetAllFlags(*w.map, false);
        w.map->*c.flag = true;
        w.Select(record);
        EXPECT_EQ(ShopWorld::Text(w.shop->TierlockTXT), "");
        EXPECT_TRUE(w.Buyable());
    }
}

TEST_F(ShopBuyTest, TheTierTwoGermanLockReadsLetterForLetter) {
    w.store->PlayerMoney = 1'000'000;
    w.Open();
    w.Select(w.Record("Panzer IVH", "GERMANY", 2, 18000));
    // The whole sentence is written out here, so this check does not depend on the way the table
    // test builds its texts.
    EXPECT_EQ(ShopWorld::Text(w.shop->TierlockTXT),
              "You need to own TIER 2 GERMANY Territory to be able to buy thi tank");
    EXPECT_FALSE(Buy());
    EXPECT_TRUE(w.store->PlayerOwnedTanks.empty());
}

TEST_F(ShopBuyTest, TierOneAndOtherCountriesAreNeverLockedEvenWithoutAConquestMap) {
    w.store->PlayerMoney = 1'000'000;
    // Replaced before the shop opens, so the store is left without a conquest map. The check on
    // CQMNG makes sure of it before any lock is read.
    w.store->conquestLink = w.store->gameObject().AddComponent<testing_support::NoConquestLink>();
    w.Open();
    ASSERT_FALSE(w.store->CQMNG);
    for (const char* country : {"USA", "USSR", "GERMANY"}) {
        w.Select(w.Record(std::string("Light ") + country, country, 1, 5000));
        EXPECT_EQ(ShopWorld::Text(w.shop->TierlockTXT), "") << country;
        EXPECT_TRUE(w.Buyable()) << country;
    }
    // A country outside the three has no flag to wait for, so even tier 3 is open. The USSR tank
    // of the same tier and price below is locked, which leaves the country as the only difference.
    w.Select(w.Record("Foreign", "FRANCE", 3, 5000));
    EXPECT_TRUE(w.Buyable());
    w.Select(w.Record("Heavy", "USSR", 3, 5000));
    EXPECT_FALSE(w.Buyable()) << "no map holds no flag";
}

TEST_F(ShopBuyTest, ALockIsReadAgainAfterABuyAndALaterOpening) {
    w.store->PlayerMoney = 1'000'000;
    w.map->TIER3USSR = true;
    auto record = w.Record("IS", "USSR", 3, 45000);
    w.Open();
    w.Select(record);
    ASSERT_TRUE(Buy());
    // The flag is dropped only after the buy, so the second opening has to read the map again
    // instead of keeping its earlier answer.
    w.map->TIER3USSR = false;  // the nation took the territory back
    w.Open();
    w.Select(record);
    EXPECT_FALSE(w.Buyable());
    // Losing the territory closes the shop's offer but does not take away the tank already bought.
    EXPECT_EQ(w.store->PlayerOwnedTanks.size(), 1u);
}

}  // namespace
