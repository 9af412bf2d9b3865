/*
 * Plays out buying and selling perks through the active and passive perk panels, mostly as a
 * player would: open a tank, click a perk slot on the tank panel, click a picture, then buy or
 * sell. Selecting a perk fills in the description, the price and the two buttons, so tests set the
 * contracts, the money and the tank's stored perks before they select. Results are read back from
 * the tank's three perk texts, the store's money and what the panels show. Prices are whole
 * numbers, and a perk sells for half of what it costs.
 */
#include <gtest/gtest.h>

#include <string>

#include "GarageWorld.h"
#include "garage/PerkSlots.h"

namespace {

using garage_test::GarageWorld;

// Fixture whose helpers work out which of the two panels a perk belongs to, so a test names only
// the tank and the perk. The panel reference they return stays usable after a buy or a sale,
// because the panel is then hidden, not destroyed.
class PerkPanelTest : public ::testing::Test {
protected:
    void SetUp() override { owned = w.Own(4); }

    // Opens the panel of the perk's kind on garage tank `slot` from the tank panel's perk slot.
    PerkPanel& OpenFor(size_t slot, PerkId perk) {
        w.Open(slot);
        const bool passive = PerkTable::IsPassive(perk);
        // EXPECT is used because a failing ASSERT returns without a value, which does not compile
        // in a helper that returns a reference. Active perks come in through the first slot's
        // button even when the second slot is the one that matters: the panel itself picks the
        // slot to fill or to empty.
        EXPECT_TRUE((passive ? w.panel->PasPerkButt : w.panel->P1PerkButt)->Click());
        // The cast makes both branches plain PerkPanel references, so callers handle the two kinds
        // alike.
        PerkPanel& p = passive ? static_cast<PerkPanel&>(*w.passive) : *w.active;
        EXPECT_TRUE(GarageWorld::Shown(p));
        return p;
    }
    PerkPanel& Select(size_t slot, PerkId perk) {
        PerkPanel& p = OpenFor(slot, perk);
        EXPECT_TRUE(GarageWorld::Press(w.Picture(p, perk)));
        return p;
    }
    static std::string Desc(const PerkPanel& p) { return GarageWorld::Text(p.PerkDesc); }
    static std::string Cost(const PerkPanel& p) { return GarageWorld::Text(p.cost_dipslay); }
    static bool CanBuy(const PerkPanel& p) { return p.BuyButton->interactable; }
    static bool CanSell(const PerkPanel& p) { return p.SellButton->interactable; }

    GarageWorld w;
    // The same tank objects the store holds, in garage order. A perk text written here is what the
    // panels read, and a purchase shows up here too.
    TankList owned;
};

TEST_F(PerkPanelTest, OpeningIsIdle) {
    // Plenty of money, so the buttons can only be off because no perk has been selected yet.
    w.store->PlayerMoney = 1'000'000;
    PerkPanel& p = OpenFor(0, PerkId::Focus);
    EXPECT_EQ(Cost(p), "0");
    EXPECT_EQ(Desc(p), "");
    EXPECT_FALSE(CanBuy(p));
    EXPECT_FALSE(CanSell(p));
    EXPECT_FALSE(p.BuyButton->Click());
}

TEST_F(PerkPanelTest, BuyingFieldRepairThenSellingItBackForHalf) {
    w.UnlockUpTo(5);
    // Enough for one purchase: 6000 - 5500 leaves 500, and the sale at 5500 / 2 = 2750 brings it
    // to 3250.
    w.store->PlayerMoney = 6000;
    PerkPanel& p = Select(0, PerkId::FieldRepair);
    EXPECT_EQ(Desc(p), "Allow to repair your tank on battlefield");
    EXPECT_EQ(Cost(p), "5500");
    EXPECT_TRUE(CanBuy(p));
    EXPECT_FALSE(CanSell(p));
    ASSERT_TRUE(p.BuyButton->Click());
    EXPECT_EQ(owned[0]->perk1, "field_repair");
    EXPECT_EQ(owned[0]->perk2, "none");
    EXPECT_EQ(w.store->PlayerMoney, 500);
    EXPECT_FALSE(GarageWorld::Shown(p)) << "a buy closes the panel";
    EXPECT_EQ(Desc(p), "");
    EXPECT_EQ(w.panel->ob2->color.a, 1.f) << "the tank panel shows the new perk";
    EXPECT_EQ(GarageWorld::Text(w.garage->money), "500$");

    PerkPanel& again = Select(0, PerkId::FieldRepair);
    EXPECT_EQ(Cost(again), "2750");
    EXPECT_TRUE(CanSell(again));
    EXPECT_FALSE(CanBuy(again));
    ASSERT_TRUE(again.SellButton->Click());
    EXPECT_EQ(owned[0]->perk1, "none");
    EXPECT_EQ(w.store->PlayerMoney, 3250);
    EXPECT_FALSE(GarageWorld::Shown(again));
    EXPECT_EQ(w.panel->P1PerkButt->label()->text, "NO ACTIVE PERK");
}

TEST_F(PerkPanelTest, ActiveSlotsFillFirstToLastAndTwoFullSlotsBuyNothing) {
    w.UnlockUpTo(29);
    w.store->PlayerMoney = 1'000'000;
    // Only the first slot is free. The purchase has to land there and leave the second slot's
    // Dodge alone.
    owned[1]->perk1 = "none";
    owned[1]->perk2 = "Dodge";
    PerkPanel& p = Select(1, PerkId::Smoke);
    ASSERT_TRUE(p.BuyButton->Click());
    EXPECT_EQ(owned[1]->perk1, "smoke") << "the empty first slot takes it";
    EXPECT_EQ(owned[1]->perk2, "Dodge");

    // Both active slots hold other perks, so Dodge can be neither bought nor sold. Its price is
    // still shown, because the perk is unlocked and only the room is missing.
    owned[2]->perk1 = "smoke";
    owned[2]->perk2 = "focus";
    PerkPanel& full = Select(2, PerkId::Dodge);
    EXPECT_FALSE(CanBuy(full));
    EXPECT_FALSE(CanSell(full));
    EXPECT_EQ(Cost(full), "12000");

    // Selling the second slot's perk empties that slot only.
    PerkPanel& sell = Select(2, PerkId::Focus);
    ASSERT_TRUE(sell.SellButton->Click());
    EXPECT_EQ(owned[2]->perk1, "smoke");
    EXPECT_EQ(owned[2]->perk2, "none");
    // Smoke cost 13000 on the other tank and Focus gives back half of 25000, which leaves 999500.
    EXPECT_EQ(w.store->PlayerMoney, 1'000'000 - 13000 + 12500);
}

TEST_F(PerkPanelTest, ATextThatNamesNoPerkHoldsItsSlotAndIsNeverWrittenOver) {
    w.UnlockUpTo(29);
    struct Slots {
        const char* perk1;
        const char* perk2;
        const char* passiveperk;
    };
    // One round: the three texts before, the perk to buy, whether that is possible, and the three
    // texts expected afterwards. A refused purchase repeats the texts from before.
    struct Case {
        const char* what;
        Slots before;
        PerkId bought;
        bool buyable;
        Slots after;
    };
    const Case cases[] = {
        {"unknown first slot: the second takes it",
         {"old_perk", "none", "none"},
         PerkId::Smoke,
         true,
         {"old_perk", "smoke", "none"}},
        {"a perk's name in the wrong case holds the first slot too",
         {"Smoke", "none", "none"},
         PerkId::Smoke,
         true,
         {"Smoke", "smoke", "none"}},
        {"unknown second slot: the free first takes it",
         {"none", "old_perk", "none"},
         PerkId::Focus,
         true,
         {"focus", "old_perk", "none"}},
        {"one perk and one unknown text: both taken",
         {"Dodge", "old_perk", "none"},
         PerkId::Smoke,
         false,
         {"Dodge", "old_perk", "none"}},
        {"unknown passive text: taken",
         {"none", "none", "old_passive"},
         PerkId::FasterReload,
         false,
         {"none", "none", "old_passive"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.store->PlayerMoney = 1'000'000;
        owned[0]->perk1 = c.before.perk1;
        owned[0]->perk2 = c.before.perk2;
        owned[0]->passiveperk = c.before.passiveperk;
        PerkPanel& p = Select(0, c.bought);
        EXPECT_EQ(CanBuy(p), c.buyable);
        // A stored text counts as a perk only on an exact match. "Smoke" is not "smoke", so there
        // is nothing to sell even though the text fills a slot.
        EXPECT_FALSE(CanSell(p));
        EXPECT_EQ(p.BuyButton->Click(), c.buyable);
        EXPECT_EQ(owned[0]->perk1, c.after.perk1);
        EXPECT_EQ(owned[0]->perk2, c.after.perk2);
        EXPECT_EQ(owned[0]->passiveperk, c.after.passiveperk);
        EXPECT_EQ(w.store->PlayerMoney, 1'000'000 - (c.buyable ? PerkTable::BuyPrice(c.bought) : 0));
        // A refused purchase leaves the panel open, so it is closed here before the next case
        // opens it again.
        p.Close();
    }
}

TEST_F(PerkPanelTest, MoneyExactlyEqualToThePriceBuysAndOneBelowDoesNot) {
    w.UnlockUpTo(29);
    // One below the price of 35000, then exactly the price, which must leave 0.
    w.store->PlayerMoney = 34'999;
    EXPECT_FALSE(CanBuy(Select(0, PerkId::MetalCourtain)));
    w.store->PlayerMoney = 35'000;
    PerkPanel& p = Select(0, PerkId::MetalCourtain);
    ASSERT_TRUE(p.BuyButton->Click());
    EXPECT_EQ(w.store->PlayerMoney, 0);
    // The same boundary on the passive panel, at 2000. The tank now carries an active perk, which
    // does not take up the passive slot.
    w.store->PlayerMoney = 1999;
    EXPECT_FALSE(CanBuy(Select(0, PerkId::BetterArmor)));
    w.store->PlayerMoney = 2000;
    EXPECT_TRUE(CanBuy(Select(0, PerkId::BetterArmor)));
}

TEST_F(PerkPanelTest, ALockedPerkSaysWhichContractOpensItAndCannotBeBought) {
    w.UnlockUpTo(9);  // contract index 10 still locked
    w.store->PlayerMoney = 1'000'000;
    PerkPanel& p = Select(0, PerkId::Dodge);
    EXPECT_EQ(Desc(p), "You need to pass contract 10 to unlock this perk");
    EXPECT_EQ(Cost(p), "perk locked");
    EXPECT_FALSE(CanBuy(p));
    EXPECT_FALSE(p.BuyButton->Click());
    EXPECT_EQ(owned[0]->perk1, "none");

    PerkPanel& passive = Select(0, PerkId::BetterAim);
    EXPECT_EQ(Desc(passive), "You need to complete 10 contract level to unlock this perk");
    EXPECT_EQ(Cost(passive), "perk locked");
    EXPECT_FALSE(CanBuy(passive));

    // A perk the tank already carries can always be sold, locked or not.
    owned[1]->perk2 = "focus";
    PerkPanel& carried = Select(1, PerkId::Focus);
    EXPECT_EQ(Cost(carried), "perk locked");
    EXPECT_TRUE(CanSell(carried));
    ASSERT_TRUE(carried.SellButton->Click());
    EXPECT_EQ(owned[1]->perk2, "none");
    EXPECT_EQ(w.store->PlayerMoney, 1'000'000 + 12'500);
}

TEST_F(PerkPanelTest, EveryPerkBuysWhenOpenSellsForHalfWhenCarriedAndLocksBehindItsContract) {
    for (const PerkOffers::Offer& offer : PerkOffers::offers) {
        SCOPED_TRACE(offer.id);
        const int32_t price = PerkTable::BuyPrice(offer.id);
        Tank& tank = *owned[3];
        // All three slots are emptied so that each offer starts alike and an active perk lands in
        // the first slot, which the name check further down relies on.
        tank.perk1 = tank.perk2 = tank.passiveperk = "none";

        // Nothing won: only the perks without a contract are open.
        w.UnlockUpTo(0);
        // Exactly the price, so money never explains a refusal: whether the button is on depends
        // on the contract alone. Nothing is spent until the purchase below, which must therefore
        // end at 0.
        w.store->PlayerMoney = price;
        PerkPanel& shut = Select(3, offer.id);
        const bool needs = offer.needs > 0;
        EXPECT_EQ(CanBuy(shut), !needs);
        EXPECT_EQ(Cost(shut), needs ? "perk locked" : std::to_string(price));
        EXPECT_EQ(Desc(shut), std::string(needs ? offer.lockText : offer.description));

        // The contract before the needed one won: still shut. The needed one unlocked: open.
        if (needs) {
            // UnlockUpTo includes the index it is given. For a perk that needs contract 10, 9 must
            // leave it shut and 10 must open it.
            w.UnlockUpTo(size_t(offer.needs) - 1);
            EXPECT_FALSE(CanBuy(Select(3, offer.id)));
            w.UnlockUpTo(size_t(offer.needs));
            PerkPanel& open = Select(3, offer.id);
            EXPECT_TRUE(CanBuy(open));
            EXPECT_EQ(Desc(open), std::string(offer.description));
        }

        w.UnlockUpTo(29);
        PerkPanel& buy = Select(3, offer.id);
        ASSERT_TRUE(buy.BuyButton->Click());
        EXPECT_EQ(w.store->PlayerMoney, 0);
        EXPECT_TRUE(PerkSlots::Carries(tank, offer.id));
        EXPECT_EQ(PerkTable::IsPassive(offer.id) ? tank.passiveperk : tank.perk1, PerkTable::Name(offer.id));

        PerkPanel& sell = Select(3, offer.id);
        EXPECT_EQ(Cost(sell), std::to_string(price / 2));
        EXPECT_FALSE(CanBuy(sell));
        ASSERT_TRUE(sell.SellButton->Click());
        // The purchase emptied the purse, so what is there now is the refund alone.
        EXPECT_EQ(w.store->PlayerMoney, price / 2);
        EXPECT_FALSE(PerkSlots::Carries(tank, offer.id));
    }
}

TEST_F(PerkPanelTest, PassiveArmourCostsTwoThousandRefundsOneButCountsFifteenHundredInTheTanksPrice) {
    w.store->PlayerMoney = 2000;
    w.UnlockUpTo(5);
    PerkPanel& p = Select(0, PerkId::BetterArmor);
    EXPECT_EQ(Cost(p), "2000");
    ASSERT_TRUE(p.BuyButton->Click());
    EXPECT_EQ(owned[0]->passiveperk, "better_armor");
    // The tank's own half is 2500. The armour adds half of 1500, not half of the 2000 it costs, so
    // 3250 is shown, while selling the perk by itself gives 1000.
    EXPECT_EQ(GarageWorld::Text(w.panel->sell_price), std::to_string(2500 + 750));
    PerkPanel& back = Select(0, PerkId::BetterArmor);
    EXPECT_EQ(Cost(back), "1000");
    ASSERT_TRUE(back.SellButton->Click());
    EXPECT_EQ(w.store->PlayerMoney, 1000);
    EXPECT_EQ(owned[0]->passiveperk, "none");
}

TEST_F(PerkPanelTest, AnotherPassivePerkMustBeSoldBeforeBuying) {
    w.store->PlayerMoney = 1'000'000;
    // There is one passive slot and another perk fills it. The selected perk cannot be bought for
    // lack of room, nor sold because the tank does not carry it.
    owned[0]->passiveperk = "faster_reload";
    PerkPanel& p = Select(0, PerkId::FasterRepair);
    EXPECT_FALSE(CanBuy(p));
    EXPECT_FALSE(CanSell(p));
    EXPECT_EQ(Cost(p), "1500");
}

TEST_F(PerkPanelTest, APanelOffersOnlyPerksOfItsOwnKind) {
    w.store->PlayerMoney = 1'000'000;
    PerkPanel& p = OpenFor(0, PerkId::Focus);
    // Called directly, because the active panel is being handed a passive perk. The request is
    // dropped and the panel stays as it was on opening.
    p.Select(PerkId::FasterReload);
    EXPECT_EQ(p.Selected(), PerkId::None);
    EXPECT_EQ(Cost(p), "0");
    EXPECT_FALSE(CanBuy(p));
    w.passive->Select(PerkId::Dodge);
    EXPECT_EQ(w.passive->Selected(), PerkId::None);
}

TEST_F(PerkPanelTest, PicturesMarkLockedCarriedAndSelectedPerks) {
    w.UnlockUpTo(5);
    owned[0]->perk1 = "smoke";
    PerkPanel& p = Select(0, PerkId::PreciseShoot);
    for (const auto& picture : p.pictures) {
        SCOPED_TRACE(picture->perk);
        // Find's result is used without a null check, so every picture's perk must have an entry
        // in PerkOffers. With contracts open up to 5, a perk that needs 5 shows no lock and one
        // that needs 6 would.
        EXPECT_EQ(picture->lockMark->activeSelf(), PerkOffers::Find(picture->perk)->needs > 5);
        EXPECT_EQ(picture->ownedMark->activeSelf(), picture->perk == PerkId::Smoke);
        EXPECT_EQ(picture->selectedMark->activeSelf(), picture->perk == PerkId::PreciseShoot);
    }
}

TEST_F(PerkPanelTest, NamedSelectHandlersSelectTheirPerk) {
    w.Open(0);
    // The panel is set up by a direct call here instead of a slot click, after a tank has been
    // opened for it to work on.
    w.active->Iniialize();
    w.active->Select_ignite_Shell();
    EXPECT_EQ(w.active->Selected(), PerkId::IgniteShell);
    w.active->Select_metal_courtain();
    EXPECT_EQ(w.active->Price(), 35000);
    w.passive->Iniialize();
    w.passive->Select_Better_hull_construction();
    EXPECT_EQ(w.passive->Selected(), PerkId::BetterHullConstruction);
    EXPECT_EQ(Desc(*w.passive), "You need to complete 10 contract level to unlock this perk");
}

}  // namespace
