/*
 * Checks the panel that shows one garage tank: its name, stats, model and perk slots, the arrows
 * to its neighbours, and the sale. A sale runs from the sell button through a yes/no question to
 * the store, and then the panel closes and the garage is filled again; a refusal for too few tanks
 * shows a timed popup instead. The sale only changes the store in memory, and a later save writes
 * it to the prefs. The popup is also tested by itself in a bare engine.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GarageWorld.h"
#include "data/DecimalText.h"
#include "platform/Prefs.h"
#include "shell/MessagePopup.h"
#include "ui/UiStyle.h"

namespace {

using garage_test::GarageWorld;

class TankPanelTest : public ::testing::Test {
protected:
    GarageWorld w;
};

TEST_F(TankPanelTest, ShowsTheTanksNameStatsModelAndPerkSlots) {
    TankList owned = w.Own(4);
    owned[2]->Health = 1234;
    owned[2]->ReloadTime = 3.5f;
    // The passive slot and the second active slot are filled and the first active slot is left at
    // "none", so one tank shows both looks. A taken slot has an empty label and an opaque icon; an
    // empty slot has a text and a fully transparent icon.
    owned[2]->passiveperk = "better_aim";
    owned[2]->perk2 = "Dodge";
    w.Open(2);
    EXPECT_EQ(w.panel->Tonk(), owned[2]);
    EXPECT_EQ(GarageWorld::Text(w.panel->tank_name), "Tank 3");
    EXPECT_EQ(w.panel->tank_name->color, GarageWorld::kAuthoredName);
    EXPECT_EQ(GarageWorld::Text(w.panel->HP_text), "1234");
    EXPECT_EQ(GarageWorld::Text(w.panel->Armor_text), "40");
    EXPECT_EQ(GarageWorld::Text(w.panel->DMG_text), "100");
    EXPECT_EQ(GarageWorld::Text(w.panel->AIM_text), "65");
    EXPECT_EQ(GarageWorld::Text(w.panel->PEN_text), "75");
    EXPECT_EQ(GarageWorld::Text(w.panel->R_text), "3.5");
    EXPECT_EQ(GarageWorld::Models(*w.panel->model_spawn_pos), 1);

    EXPECT_EQ(w.panel->PasPerkButt->label()->text, "");
    EXPECT_EQ(w.panel->ob1->color.a, 1.f);
    EXPECT_EQ(w.panel->ob1->sprite, "icon-better_aim");
    EXPECT_EQ(w.panel->P1PerkButt->label()->text, "NO ACTIVE PERK");
    EXPECT_EQ(w.panel->ob2->color.a, 0.f);
    EXPECT_EQ(w.panel->P2PerkButt->label()->text, "");
    EXPECT_EQ(w.panel->ob3->sprite, "icon-Dodge");

    // The next tank has no perks: every slot says so, whatever the last tank showed.
    ASSERT_TRUE(w.right->Click());
    EXPECT_EQ(w.panel->Tonk(), owned[3]);
    EXPECT_EQ(w.panel->PasPerkButt->label()->text, "NO PASSIVE PERK");
    EXPECT_EQ(w.panel->ob1->color.a, 0.f);
    EXPECT_EQ(w.panel->P2PerkButt->label()->text, "NO ACTIVE PERK");
    EXPECT_EQ(w.panel->ob3->color.a, 0.f);
    EXPECT_EQ(GarageWorld::Models(*w.panel->model_spawn_pos), 1) << "the last tank's model went";

    w.panel->Close();
    EXPECT_FALSE(GarageWorld::Shown(*w.panel));
    EXPECT_EQ(GarageWorld::Models(*w.panel->model_spawn_pos), 0);

    // A perk the catalogue lists no picture for: the slot is taken, but shows no blank icon.
    std::erase_if(w.store->ActivePerks, [](const Perk& p) { return p.name == "Dodge"; });
    w.panel->Initialize(owned[2]);
    EXPECT_EQ(w.panel->P2PerkButt->label()->text, "");
    EXPECT_EQ(w.panel->ob3->color.a, 0.f);
    EXPECT_EQ(w.panel->SellPrice(), 2500 + 750 + 6000) << "its sale value still counts";
}

TEST_F(TankPanelTest, OnlyNoneShowsASlotEmptyATextNamingNoPerkShowsItTaken) {
    TankList owned = w.Own(4);
    struct Case {
        const char* stored;
        const char* shown;
    };
    const Case cases[] = {
        {"none", "NO ACTIVE PERK"},
        {"smoke", ""},  // an active perk, in the passive slot too
        {"old_perk", ""},
        {"Smoke", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // One text goes into all three slots at once, so the active and passive rules are checked
        // against the same input.
        owned[1]->perk1 = owned[1]->perk2 = owned[1]->passiveperk = c.stored;
        w.Open(1);
        EXPECT_EQ(w.panel->P1PerkButt->label()->text, c.shown);
        EXPECT_EQ(w.panel->P2PerkButt->label()->text, c.shown);
        // The table holds the active slots' wording. An empty label is the same for the passive
        // slot, but an unfilled one has its own text.
        EXPECT_EQ(w.panel->PasPerkButt->label()->text, std::string(c.shown).empty() ? "" : "NO PASSIVE PERK");
    }
    // A text that names no perk still counts nothing towards the sale.
    EXPECT_EQ(w.panel->SellPrice(), 2500);
}

TEST_F(TankPanelTest, ArrowsStepThroughTheGarageWithoutWrappingRound) {
    TankList owned = w.Own(3);
    w.Open(0);
    w.left->Click();
    EXPECT_EQ(w.panel->Tonk(), owned[0]) << "left on the first tank does nothing";
    w.right->Click();
    w.right->Click();
    EXPECT_EQ(w.panel->Tonk(), owned[2]);
    w.right->Click();
    EXPECT_EQ(w.panel->Tonk(), owned[2]) << "right on the last tank does nothing";
    w.left->Click();
    EXPECT_EQ(w.panel->Tonk(), owned[1]);
    // A direction that is neither left nor right must leave the shown tank alone.
    w.panel->ChangeTank("up");
    EXPECT_EQ(w.panel->Tonk(), owned[1]);
}

TEST_F(TankPanelTest, PremiumNamesReadYellowAndTheNextTankGetsTheAuthoredColourBack) {
    TankList owned = w.Own(4);
    // The garage holds four tanks, enough for a sale, so the refusals below come from the premium
    // flag and not from the minimum of three.
    owned[0]->IsPremium = true;
    w.Open(0);
    EXPECT_EQ(w.panel->tank_name->color, engine::UiStyle::kPremium);
    EXPECT_EQ(GarageWorld::Text(w.panel->sell_price), "You cannot sell Premium TANK!");
    EXPECT_FALSE(w.panel->sellbutton->Click()) << "the sell button does not react";
    // Goes round the disabled button to show that the sale itself refuses, not just the button.
    w.panel->SellTank();
    EXPECT_EQ(w.store->PlayerOwnedTanks.size(), 4u) << "nor does a call from elsewhere sell it";
    ASSERT_TRUE(w.right->Click());
    EXPECT_EQ(w.panel->tank_name->color, GarageWorld::kAuthoredName);
    EXPECT_TRUE(w.panel->sellbutton->interactable);
}

TEST_F(TankPanelTest, SellPriceHalvesThePriceAndEachInstalledPerkOnItsOwn) {
    // What a tank stores and what it should sell for. Each part is halved as a whole number before
    // adding: a price of 3 gives 1, and the three perks give 1500 / 2, 5500 / 2 and 12000 / 2, so
    // 9501 in all.
    struct Case {
        const char* name;
        int32_t price;
        const char* passive;
        const char* perk1;
        const char* perk2;
        int32_t sells;
    };
    const Case cases[] = {
        {"no perks, odd price", 5001, "none", "none", "none", 2500},
        // better_armor costs 2000 to buy but counts its sale value of 1500: 5000 + 750 + 6500.
        {"armour and smoke", 10000, "better_armor", "smoke", "none", 12250},
        {"odd halves each dropped", 3, "faster_reload", "field_repair", "Dodge", 1 + 750 + 2750 + 6000},
        {"unknown text counts nothing", 100, "Better_Armor", "SMOKE", "none", 50},
    };
    TankList owned = w.Own(5);
    owned[0]->perk1 = "metal_courtain";  // shown first, so a stale sale value would show
    owned[0]->passiveperk = "Better_hull_construction";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        owned[1]->Price = c.price;
        owned[1]->passiveperk = c.passive;
        owned[1]->perk1 = c.perk1;
        owned[1]->perk2 = c.perk2;
        w.store->PlayerMoney = 0;
        w.Open(0);
        // The tank under test is reached by the arrow from a tank with costly perks, so any value
        // carried over from that tank would spoil the sum.
        ASSERT_TRUE(w.right->Click());
        EXPECT_EQ(GarageWorld::Text(w.panel->sell_price), std::to_string(c.sells));
        EXPECT_EQ(w.panel->SellPrice(), c.sells);
    }
    // The last case sold: the money paid is the number shown.
    ASSERT_TRUE(w.SellAndSayYes());
    EXPECT_EQ(w.store->PlayerMoney, 50);
    // These are the values before halving. An empty slot and a name in the wrong case both count
    // 0; the stored name is "Dodge".
    EXPECT_EQ(TankPanelScript::GetPerkPrice("better_armor"), 1500);
    EXPECT_EQ(TankPanelScript::GetPerkPrice("none"), 0);
    EXPECT_EQ(TankPanelScript::GetPerkPrice("dodge"), 0);
}

TEST_F(TankPanelTest, ThreeTanksOrFewerSellNoneAndSayWhyForThreeSeconds) {
    for (int n : {3, 2, 1}) {
        SCOPED_TRACE(n);
        // Own replaces the garage, so each round has exactly n tanks.
        TankList owned = w.Own(n);
        w.store->PlayerMoney = 100;
        w.Open(0);
        // The click itself succeeds, unlike on a premium tank: the button stays live so that it
        // can explain the refusal.
        ASSERT_TRUE(w.panel->sellbutton->Click());
        EXPECT_FALSE(GarageWorld::Shown(*w.sellQuestion)) << "a sale that cannot be is not asked about";
        EXPECT_EQ(w.store->PlayerOwnedTanks, owned);
        EXPECT_EQ(w.store->PlayerMoney, 100);
        EXPECT_TRUE(GarageWorld::Shown(*w.panel));
        auto popups = w.Popups();
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(&popups[0]->transform().parent()->gameObject(), w.popups);
        EXPECT_EQ(popups[0]->GetComponentInChildren<engine::Label>()->text, "You need to have at least 3 tanks!");
        // At 2.9 seconds the popup is still there, and at 3.1 it is gone. It has to be gone before
        // the next round, which expects exactly one popup.
        w.engine.RunFor(2.9f);
        EXPECT_EQ(w.Popups().size(), 1u);
        w.engine.RunFor(0.2f);
        EXPECT_TRUE(w.Popups().empty()) << "removed after 3 seconds";
    }
}

TEST_F(TankPanelTest, TheFourthTankSellsForTheShownPriceAndTheGarageIsRefilled) {
    TankList owned = w.Own(4);
    // An odd price: 8001 / 2 drops to 4000, and with the 10 already held the money becomes 4010.
    owned[3]->Price = 8001;
    w.store->PlayerMoney = 10;
    w.Open(3);
    ASSERT_EQ(GarageWorld::Text(w.panel->sell_price), "4000");
    ASSERT_TRUE(w.SellAndSayYes());
    EXPECT_EQ(w.store->PlayerMoney, 4010);
    EXPECT_EQ(w.store->PlayerOwnedTanks, (TankList{owned[0], owned[1], owned[2]}));
    EXPECT_FALSE(GarageWorld::Shown(*w.panel));
    EXPECT_EQ(GarageWorld::Models(*w.panel->model_spawn_pos), 0);
    EXPECT_EQ(GarageWorld::Text(w.garage->money), "4010$");
    EXPECT_EQ(GarageWorld::Text(w.garage->tankcount), "Tanks in garage: 3/24");
    EXPECT_FALSE(w.slots[3]->TankAssingned);
    EXPECT_TRUE(w.Popups().empty());
}

// Selling a tank, with its upgrades and perks, cannot be undone: SELL only asks, naming the tank
// as the garage shows it and the money it brings, and nothing changes until the answer is yes.
TEST_F(TankPanelTest, SellAsksFirstWithTheNameAndPriceAndSellsOnlyOnYes) {
    // An answer to the question and whether the tank is gone after it. The answers are functions
    // because one of them is simply letting five seconds pass.
    struct Case {
        const char* name;
        std::function<void(GarageWorld&)> answer;
        bool sold;
    };
    const Case cases[] = {
        {"yes", [](GarageWorld& g) { ASSERT_TRUE(g.sellQuestion->yesButton->Click()); }, true},
        {"no", [](GarageWorld& g) { ASSERT_TRUE(g.sellQuestion->noButton->Click()); }, false},
        {"no answer yet", [](GarageWorld& g) { g.engine.RunFor(5); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TankList owned = w.Own(5);
        owned[2]->name = "T-50";
        owned[2]->Price = 5001;
        w.store->PlayerMoney = 10;
        w.Open(2);
        ASSERT_TRUE(w.panel->sellbutton->Click());
        ASSERT_TRUE(GarageWorld::Shown(*w.sellQuestion));
        EXPECT_EQ(GarageWorld::Text(w.sellQuestion->question), "Sell T-50 for 2500$?");
        EXPECT_EQ(GarageWorld::Text(w.sellQuestion->title), "SELL TANK");
        EXPECT_EQ(w.sellQuestion->yesButton->label()->text, "YES");
        EXPECT_EQ(w.sellQuestion->noButton->label()->text, "NO");
        EXPECT_EQ(w.store->PlayerOwnedTanks, owned) << "asking sells nothing";
        EXPECT_EQ(w.store->PlayerMoney, 10);

        c.answer(w);
        TankList left = owned;
        // The expected garage is the old one without the tank at index 2, with the order of the
        // others kept.
        if (c.sold) left.erase(left.begin() + 2);
        EXPECT_EQ(w.store->PlayerOwnedTanks, left);
        EXPECT_EQ(w.store->PlayerMoney, c.sold ? 2510 : 10);
        EXPECT_EQ(GarageWorld::Shown(*w.panel), !c.sold) << "a kept tank stays on the panel";
        if (c.sold) {
            EXPECT_FALSE(GarageWorld::Shown(*w.sellQuestion));
            // The tank that moved up into the freed place must not be sold by a repeated yes, and
            // the 2500 must not be paid twice.
            w.sellQuestion->Yes();  // a second answer finds nothing left to do
            EXPECT_EQ(w.store->PlayerOwnedTanks, left);
            EXPECT_EQ(w.store->PlayerMoney, 2510);
        }
        // Takes back the question that the "no answer yet" case leaves open, so that the next case
        // starts with nothing pending.
        w.sellQuestion->No();
        w.panel->Close();
    }
}

TEST_F(TankPanelTest, TheSaleIsSavedAtTheNextSaveWithTheLaterTanksShiftedDown) {
    TankList owned = w.Own(5);
    // Puts all five tanks in the prefs first. Without this the check for a sale that is not yet
    // saved would have no older value to find.
    w.store->SaveGame(false, false);
    EXPECT_EQ(w.engine.prefs().GetString("name4"), "Tank 5");
    w.Open(1);
    ASSERT_TRUE(w.SellAndSayYes());
    EXPECT_EQ(w.engine.prefs().GetString("name1"), "Tank 2") << "not saved at once";
    w.store->SaveGame(false, false);
    EXPECT_EQ(w.engine.prefs().GetString("name0"), "Tank 1");
    EXPECT_EQ(w.engine.prefs().GetString("name1"), "Tank 3");
    EXPECT_EQ(w.engine.prefs().GetString("name3"), "Tank 5");
    // The place freed at the end is overwritten with "none". If "Tank 5" stayed there, the tank
    // would be stored twice, at name3 and name4.
    EXPECT_EQ(w.engine.prefs().GetString("name4"), "none");
    EXPECT_EQ(w.engine.prefs().GetInt("money"), 2500);

    // The next run reads four tanks back.
    w.store->PlayerOwnedTanks.clear();
    w.store->LoadProfile();
    ASSERT_EQ(w.store->PlayerOwnedTanks.size(), 4u);
    EXPECT_EQ(w.store->PlayerOwnedTanks[1]->name, "Tank 3");
}

TEST(MessagePopupTest, FadesOutOverTheEndOfItsLife) {
    engine::Engine engine{testing_support::QuietOptions("popup")};
    const engine::Template& t = engine.templates().Register("popup", [](engine::GameObject& root) {
        root.AddComponent<MessagePopup>();
        auto& back = root.AddComponent<engine::Image>();
        // Starts below full opacity, so the test can tell that the fade begins from the image's
        // own alpha.
        back.color.a = 0.8f;
        root.engine().CreateGameObject("Text", &root).AddComponent<engine::Label>();
    });
    engine::GameObject* parent = nullptr;
    engine::Component* from = nullptr;
    engine.Build([&] {
        parent = &engine.CreateGameObject("Popups");
        from = &parent->AddComponent<engine::Label>();
    });
    engine::GameObject* shown = MessagePopup::Show(*from, &t, parent, "hello");
    ASSERT_NE(shown, nullptr);
    // The popup destroys itself, so a plain pointer would be left dangling. The Ref turns false
    // instead, and the last check on it depends on that.
    const engine::Ref<engine::GameObject> popup(shown);
    EXPECT_EQ(shown->GetComponentInChildren<engine::Label>()->text, "hello");
    // Three moments in a life of three seconds: at 2.4 the alpha is untouched, at 2.75 it is part
    // of the way down, and at 3.05 the object is gone.
    engine.RunFor(2.4f);
    EXPECT_FLOAT_EQ(popup->GetComponent<engine::Image>()->color.a, 0.8f);
    engine.RunFor(0.35f);
    const float fading = popup->GetComponent<engine::Image>()->color.a;
    EXPECT_GT(fading, 0.f);
    EXPECT_LT(fading, 0.8f);
    engine.RunFor(0.3f);
    EXPECT_FALSE(popup);
    EXPECT_EQ(MessagePopup::Show(*from, nullptr, parent, "no template"), nullptr);
}

}  // namespace
