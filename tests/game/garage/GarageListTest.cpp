/*
 * Checks what the garage screen shows and where its buttons lead. A test puts tanks into the store
 * through GarageWorld, opens the garage with InitializeGarage, then compares the slots with the
 * store's list or clicks buttons and looks at which views are active. The slots are read in garage
 * order, left to right and row by row, so a list of names describes the whole screen. The last
 * test also walks the tutorial through its presses, closing and reopening the garage on the way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GarageWorld.h"

namespace {

using garage_test::GarageWorld;

class GarageListTest : public ::testing::Test {
protected:
    // The names the slots show, in garage order; "" for an empty slot.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        // The flag is asked before the tank is read, so a slot without a tank gives "" and its
        // tank pointer is not touched.
        for (const GarageButtonScript* slot : w.slots) names.push_back(slot->TankAssingned ? slot->tank->name : "");
        return names;
    }
    static std::vector<std::string> Names(const TankList& tanks) {
        std::vector<std::string> names;
        for (const auto& t : tanks) names.push_back(t->name);
        // Pads with "" up to the slot count, so comparing with Shown() also proves that the
        // remaining slots are empty: 7 tanks give 7 names and 17 empty strings.
        names.resize(GarageScript::kSlots);
        return names;
    }

    GarageWorld w;
};

TEST_F(GarageListTest, AnEmptyGarageCountsNoneAndItsSlotsLeadNowhereWithoutAShop) {
    w.Own(0);
    w.store->PlayerMoney = 5500;
    w.garage->InitializeGarage();
    EXPECT_TRUE(GarageWorld::Shown(*w.garage));
    EXPECT_EQ(GarageWorld::Text(w.garage->tankcount), "Tanks in garage: 0/24");
    EXPECT_EQ(GarageWorld::Text(w.garage->money), "5500$");
    for (GarageButtonScript* slot : w.slots) {
        EXPECT_FALSE(slot->TankAssingned);
        EXPECT_FALSE(slot->tank_name_text->gameObject().activeSelf());
        EXPECT_TRUE(slot->tank_buy_text->gameObject().activeSelf());
        EXPECT_FALSE(GarageWorld::Press(*slot)) << "no shop yet: an empty slot is not pressable";
    }
    EXPECT_FALSE(w.shopButton->interactable);
    EXPECT_TRUE(GarageWorld::Shown(*w.garage));
}

TEST_F(GarageListTest, WithAShopAnEmptySlotOpensItAndClosesTheGarage) {
    w.Own(2);
    engine::GameObject* shop = nullptr;
    w.engine.Build([&] { shop = &w.engine.CreateGameObject("Shop"); });
    // Hidden first, so that finding the shop active later proves that the press opened it.
    shop->SetActive(false);
    w.garage->shop = shop;
    // The shop button goes through the garage's shop and an empty slot through its own, so both
    // are set before the garage opens.
    for (GarageButtonScript* slot : w.slots) slot->shop = shop;
    w.garage->InitializeGarage();
    EXPECT_TRUE(w.shopButton->interactable);
    // Two tanks fill slots 0 and 1, so slot 5 is an empty one.
    ASSERT_TRUE(GarageWorld::Press(*w.slots[5]));
    EXPECT_TRUE(shop->activeSelf());
    EXPECT_FALSE(GarageWorld::Shown(*w.garage));

    // Back to the starting state, to take the other way into the shop: the button instead of a
    // slot.
    shop->SetActive(false);
    w.garage->InitializeGarage();
    ASSERT_TRUE(w.shopButton->Click());
    EXPECT_TRUE(shop->activeSelf());
    EXPECT_FALSE(GarageWorld::Shown(*w.garage));
}

TEST_F(GarageListTest, TanksFillRowByRowLeftMiddleRightAndEveryFillStartsAfresh) {
    TankList owned = w.Own(7);
    w.garage->InitializeGarage();
    EXPECT_EQ(Shown(), Names(owned));
    // Index 3 is column 3 % 3 = 0 and row 3 / 3 = 1; index 2 is column 2 and row 0.
    EXPECT_EQ(w.garage->firstVertical[1]->tank, owned[3]) << "tank 3 opens the second row";
    EXPECT_EQ(w.garage->thirdVertical[0]->tank, owned[2]);
    EXPECT_EQ(GarageWorld::Text(w.garage->tankcount), "Tanks in garage: 7/24");

    w.garage->InitializeGarage();
    EXPECT_EQ(Shown(), Names(owned)) << "a second fill shows no tank twice";
}

TEST_F(GarageListTest, TwentyFourTanksFillEverySlot) {
    TankList owned = w.Own(24);
    w.garage->InitializeGarage();
    EXPECT_EQ(Shown(), Names(owned));
    for (GarageButtonScript* slot : w.slots) EXPECT_TRUE(GarageWorld::Pressable(*slot));
    EXPECT_EQ(GarageWorld::Text(w.garage->tankcount), "Tanks in garage: 24/24");
}

TEST_F(GarageListTest, RefillingNeverLeavesTwoModelsInASlot) {
    w.Own(5);
    for (int i = 0; i < 3; ++i) w.garage->InitializeGarage();
    // No frame has run since the fills, so Models() has to leave out copies that are hidden or
    // waiting to be destroyed.
    for (size_t i = 0; i < w.slots.size(); ++i) {
        EXPECT_EQ(GarageWorld::Models(*w.slots[i]->model_spawn_pos), i < 5 ? 1 : 0) << "slot " << i;
    }
    // After a frame the box is counted without that filter: exactly one child may remain.
    w.engine.RunFrames(1);
    EXPECT_EQ(w.slots[0]->model_spawn_pos->transform().children().size(), 1u) << "the old copies are gone";
    // Slot 3 held the fourth of five tanks; with two owned it has to become empty.
    w.Own(2);
    w.garage->InitializeGarage();
    EXPECT_EQ(GarageWorld::Models(*w.slots[3]->model_spawn_pos), 0) << "an emptied slot drops its model";
}

TEST_F(GarageListTest, SellingTheMiddleTankOfTheFirstRowMovesEveryLaterTankOneSlotEarlier) {
    TankList owned = w.Own(6);
    w.Open(1);
    ASSERT_TRUE(w.SellAndSayYes());
    // Own returned a copy of the list, so owned still holds all six tanks after the sale and the
    // expected order can be made from it.
    TankList after = owned;
    after.erase(after.begin() + 1);
    // InitializeGarage is not called here: the sale itself has to refill the slots. The tank at
    // index 2 moves from the third column to the second.
    EXPECT_EQ(Shown(), Names(after));
    EXPECT_EQ(w.garage->secondVertical[0]->tank, owned[2]);
    EXPECT_EQ(GarageWorld::Text(w.garage->tankcount), "Tanks in garage: 5/24");
    EXPECT_FALSE(GarageWorld::Shown(*w.panel));
}

TEST_F(GarageListTest, PlayButtonLeavesForThePlayMenu) {
    w.Own(3);
    w.garage->InitializeGarage();
    w.garage->PlayButton();
    EXPECT_FALSE(GarageWorld::Shown(*w.garage));
}

TEST_F(GarageListTest, TheTutorialShowsWhileItsFlagIsSetAndStepsThroughItsTexts) {
    w.Own(3);
    w.garage->InitializeGarage();
    EXPECT_FALSE(GarageWorld::Shown(*w.tutorial)) << "no flag, no tutorial";

    w.store->garagetut = true;
    w.garage->InitializeGarage();
    ASSERT_TRUE(GarageWorld::Shown(*w.tutorial));
    EXPECT_EQ(GarageWorld::Text(w.tutorial->main), "authored") << "it first shows its authored text";

    struct Step {
        const char* text;
        bool first, second, shown;
    };
    // Each row is the state expected after one more press: the text, the two marks and whether the
    // tutorial is still on screen. The fourth press clears the text and closes it.
    const Step steps[] = {
        {garagetutscript::kPhase0, false, false, true},
        {"How to do it? Simply tap on your tank icon.", true, false, true},
        {"Keep in mind , some improvments will be locked until you complete requied contract", false, true, true},
        {"", false, true, false},
    };
    int phase = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(phase);
        ASSERT_TRUE(GarageWorld::Press(*w.tutorial));
        EXPECT_EQ(GarageWorld::Text(w.tutorial->main), s.text);
        EXPECT_EQ(w.tutorial->first->activeSelf(), s.first);
        EXPECT_EQ(w.tutorial->second->activeSelf(), s.second);
        EXPECT_EQ(GarageWorld::Shown(*w.tutorial), s.shown);
        // Phase() counts the presses made, 1 after the first and 4 after the last; the increment
        // here also moves the loop's own counter on.
        EXPECT_EQ(w.tutorial->Phase(), ++phase);
        // Half way through the player leaves and comes back: the tutorial goes on where it was.
        if (phase == 2) {
            // Two presses are done, so the text expected after reopening is that of the second
            // row, index 1.
            w.garage->Close();
            w.garage->InitializeGarage();
            EXPECT_TRUE(GarageWorld::Shown(*w.tutorial));
            EXPECT_EQ(GarageWorld::Text(w.tutorial->main), steps[1].text);
        }
    }
    EXPECT_EQ(GarageWorld::Text(w.tutorial->main), "");
    EXPECT_FALSE(w.store->garagetut);
    w.garage->InitializeGarage();
    EXPECT_FALSE(GarageWorld::Shown(*w.tutorial)) << "finished for good";
}

}  // namespace
