/*
 * Plays the conquest panels the way a player does: a territory is opened, buttons are pressed, and
 * the tests check the labels, which buttons can be pressed, and what happened to the garage, the
 * money and the territory. Open shows the territory panel, whose ATTACK and DEFEND buttons lead on
 * to the other panels, and those open a chooser. Where a test changes a field behind the panels'
 * back, it opens them again before it looks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ConquestWorld.h"
#include "conquest/CQCBS.h"

namespace {

using conquest_test::ConquestWorld;

class PanelsTest : public ::testing::Test {
protected:
    ConquestWorld w;

    // Taps a territory on the map.
    void Open(size_t i) {
        // A failed ASSERT in here leaves only this helper, and the test that called it goes on.
        w.t.at(i)->InitalizePanel();
        ASSERT_TRUE(ConquestWorld::Shown(*w.panel));
    }
    bool Owned(const std::shared_ptr<Tank>& tank) const {
        const auto& owned = w.store->PlayerOwnedTanks;
        // Compares pointers, so it asks for this very tank and not for one with the same name.
        return std::find(owned.begin(), owned.end(), tank) != owned.end();
    }
};

TEST_F(PanelsTest, TheTerritoryPanelShowsTheTerritoryAndOffersAttackOrDefence) {
    TerritorryScript& enemy = w.Set(7, 150000, 60);
    Open(7);
    EXPECT_EQ(ConquestWorld::Text(w.panel->NameText), enemy.tname);
    EXPECT_EQ(ConquestWorld::Text(w.panel->OwnerTEXT), enemy.owner);
    EXPECT_EQ(ConquestWorld::Text(w.panel->HealthTEXT), "60%");
    EXPECT_EQ(w.panel->HealthTEXT->color, w.panel->healthmedium);
    EXPECT_EQ(ConquestWorld::Text(w.panel->PowerTEXT), "MEDIUM");
    // Set does not touch the tier, so this expects the one authored for territory 7 and fails if
    // the map data changes it.
    EXPECT_EQ(ConquestWorld::Text(w.panel->TierTEXT), "IV");
    EXPECT_EQ(w.panel->flag->sprite, w.map->FlagOf(enemy.motherowner)->sprite);
    EXPECT_TRUE(ConquestWorld::Pressable(w.panel->ATTACK));
    EXPECT_FALSE(ConquestWorld::Pressable(w.panel->DEFEND));

    struct Tier {
        size_t territory;
        int32_t tier;
        const char* text;
    };
    // The order of the rows counts: tier 5 has no text of its own, and it reads IV only because
    // tier 4 was shown just before.
    for (const Tier& c : std::vector<Tier>{{0, 1, "I"}, {0, 2, "II"}, {0, 3, "III"}, {0, 4, "IV"}, {0, 5, "IV"}}) {
        w.t[c.territory]->tier = c.tier;
        Open(c.territory);
        EXPECT_EQ(ConquestWorld::Text(w.panel->TierTEXT), c.text) << "another tier leaves the label as it was";
    }

    TerritorryScript& mine = w.Set(5, 25000, 70, "YOU");
    Open(5);
    EXPECT_EQ(ConquestWorld::Text(w.panel->OwnerTEXT), "YOU(" + mine.motherowner + ")");
    EXPECT_EQ(w.panel->flag->sprite, "flag-you");
    EXPECT_FALSE(ConquestWorld::Pressable(w.panel->ATTACK));
    EXPECT_TRUE(ConquestWorld::Pressable(w.panel->DEFEND));
}

TEST_F(PanelsTest, AttackingNeedsSixOwnedTanksOtherwiseAPopupSaysSo) {
    w.Own(5);
    Open(0);
    // The button can be pressed with five tanks too; the refusal comes after the press, as a
    // popup.
    ASSERT_TRUE(ConquestWorld::Press(*w.panel->ATTACK));
    EXPECT_FALSE(ConquestWorld::Shown(*w.attack));
    const auto popups = w.Popups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->transform().parent(), &w.popups->transform());
    EXPECT_EQ(popups[0]->GetComponentInChildren<engine::Label>()->text, "You need to have at least 6 tanks to attack!");
    w.Run(3.1f);
    EXPECT_TRUE(w.Popups().empty()) << "the popup goes after 3 seconds";

    // The panel is still open from before. That the next press succeeds shows the tanks are
    // counted at the press and not when the panel opens.
    w.Own(6);
    ASSERT_TRUE(ConquestWorld::Press(*w.panel->ATTACK));
    EXPECT_TRUE(ConquestWorld::Shown(*w.attack));
    EXPECT_TRUE(ConquestWorld::Shown(*w.attackChooser)) << "the chooser opens for the first slot";
    EXPECT_EQ(w.attackChooser->tankno, 0);
    EXPECT_TRUE(w.Popups().empty());
    EXPECT_FALSE(ConquestWorld::Pressable(w.attack->playbutton));
    for (size_t k = 0; k < 3; ++k) EXPECT_EQ(ConquestWorld::Text(w.attack->buttons[k]->text), "choose tank");
}

TEST_F(PanelsTest, TheAttackTeamHasThreeDifferentNonPremiumTanksAndAForecast) {
    TankList owned = w.Own(7);
    // A chooser button stands for the garage tank of the same index, so of seven tanks button 6 is
    // the premium one, button 5 the one without a template, and button 7 is the first with nothing
    // behind it.
    owned[6]->IsPremium = true;
    owned[5]->prefabUP = nullptr;  // a kind the catalogue lost: it could never fill a slot
    // Sums 700, 700, 740 against power 25000.
    owned[0]->Health = 700;
    owned[1]->Health = 600;
    owned[1]->Penetration = 100;
    owned[2]->Health = 740;
    TerritorryScript& target = w.Set(0, 25000, 100);
    Open(0);
    ConquestWorld::Press(*w.panel->ATTACK);

    auto pick = [&](size_t button) { return ConquestWorld::Press(ConquestWorld::At(*w.attackChooser, button)); };
    EXPECT_FALSE(ConquestWorld::Pressable(ConquestWorld::At(*w.attackChooser, 6))) << "premium is refused";
    EXPECT_FALSE(ConquestWorld::Pressable(ConquestWorld::At(*w.attackChooser, 5)));
    EXPECT_FALSE(ConquestWorld::Pressable(ConquestWorld::At(*w.attackChooser, 7))) << "no tank behind it";
    ASSERT_TRUE(pick(0));
    EXPECT_FALSE(ConquestWorld::Shown(*w.attackChooser)) << "a pick closes the chooser";
    EXPECT_EQ(w.attack->Assingned_to_battle[0], owned[0]);
    EXPECT_EQ(ConquestWorld::Text(w.attack->buttons[0]->text), "TANK 1");
    EXPECT_FALSE(ConquestWorld::Pressable(w.attack->playbutton));

    // The tank in slot 1 is taken whichever slot is being chosen, its own too.
    for (size_t slot = 0; slot < 2; ++slot) {
        ASSERT_TRUE(ConquestWorld::Press(*w.attack->buttons[slot]));
        EXPECT_EQ(w.attackChooser->tankno, slot);
        EXPECT_FALSE(ConquestWorld::Pressable(ConquestWorld::At(*w.attackChooser, 0))) << slot;
        EXPECT_TRUE(ConquestWorld::Pressable(ConquestWorld::At(*w.attackChooser, 1))) << slot;
    }
    // The loop left slot 1 open for choosing, so this pick fills it; the next press moves on to
    // slot 2.
    ASSERT_TRUE(pick(1));
    ASSERT_TRUE(ConquestWorld::Press(*w.attack->buttons[2]));
    ASSERT_TRUE(pick(2));
    EXPECT_EQ(w.attack->Assingned_to_battle, (TankList{owned[0], owned[1], owned[2]}));
    EXPECT_TRUE(ConquestWorld::Pressable(w.attack->playbutton));
    // The power is the team's sum: 700 + (600 + 100) + 740 = 2140, so penetration counts in an
    // attack.
    EXPECT_EQ(ConquestWorld::Text(w.attack->expectedval), "25%(Power:2140)");

    // Slot 1 again: the same tank replaces itself, the team stays three.
    ASSERT_TRUE(ConquestWorld::Press(*w.attack->buttons[1]));
    // Grid position 3 is Tank 4, which takes the place of Tank 2; it is not added as a fourth
    // member.
    ASSERT_TRUE(pick(3));
    EXPECT_EQ(w.attack->Assingned_to_battle.size(), 3u);
    EXPECT_EQ(w.attack->Assingned_to_battle[1], owned[3]);

    // Fixes the random draws of the attack, so the run does not depend on chance.
    w.Script({0, 0});
    ASSERT_TRUE(ConquestWorld::Press(*w.attack->playbutton));
    EXPECT_FALSE(ConquestWorld::Shown(*w.attack));
    EXPECT_EQ(target.CHECK, w.attack->Assingned_to_battle);
    EXPECT_TRUE(w.block->activeSelf());
}

TEST_F(PanelsTest, BackEmptiesTheSlotsAndAnEmptySlotKeepsTheAttackFromStarting) {
    TankList owned = w.Own(6);
    Open(0);
    ConquestWorld::Press(*w.panel->ATTACK);
    ConquestWorld::Press(ConquestWorld::At(*w.attackChooser, 0));
    w.attack->BackButton();
    EXPECT_FALSE(ConquestWorld::Shown(*w.attack));
    // Emptied slots hold placeholder tanks and not null, so there are still three entries and each
    // can be read without a check.
    ASSERT_EQ(w.attack->Assingned_to_battle.size(), 3u);
    for (const auto& slot : w.attack->Assingned_to_battle) EXPECT_EQ(slot->prefabUP, nullptr);
    // Calls the method itself, going round the play button, to show that it makes its own check
    // for empty slots.
    w.attack->StartAttack();
    EXPECT_FALSE(w.block->activeSelf()) << "no attack with placeholders";
    EXPECT_EQ(w.store->PlayerOwnedTanks.size(), 6u);
}

TEST_F(PanelsTest, GivingATankToADefenceAddsHealthDamageAndArmourAndItLeavesTheGarage) {
    // Four tanks are enough to give one away: after the gift three are left and the button locks.
    TankList owned = w.Own(4);
    owned[1]->Health = 500;
    owned[1]->Damage = 120;
    owned[1]->Armor = 80;
    owned[1]->Penetration = 150;
    owned[2]->IsPremium = true;
    TerritorryScript& mine = w.Set(3, 25000, 70, "YOU");
    Open(3);
    ASSERT_TRUE(ConquestWorld::Press(*w.panel->DEFEND));
    ASSERT_TRUE(ConquestWorld::Shown(*w.defence));
    EXPECT_EQ(ConquestWorld::Text(w.defence->Power), "25000");
    EXPECT_EQ(ConquestWorld::Text(w.defence->Health), "70");
    ASSERT_TRUE(ConquestWorld::Pressable(w.defence->AddTankButt));
    ASSERT_TRUE(ConquestWorld::Press(*w.defence->AddTankButt));
    ASSERT_TRUE(ConquestWorld::Shown(*w.defenceChooser));
    EXPECT_FALSE(ConquestWorld::Pressable(ConquestWorld::At(*w.defenceChooser, 2))) << "premium is refused here too";
    ASSERT_TRUE(ConquestWorld::Press(ConquestWorld::At(*w.defenceChooser, 1)));

    // 500 + 120 + 80 = 700 is added to 25000; with the penetration of 150 it would be 25850.
    EXPECT_EQ(mine.power, 25700) << "penetration does not count";
    EXPECT_FALSE(Owned(owned[1]));
    EXPECT_EQ(w.store->PlayerOwnedTanks.size(), 3u);
    EXPECT_FALSE(ConquestWorld::Shown(*w.defenceChooser));
    EXPECT_EQ(ConquestWorld::Text(w.defence->Power), "25700");
    EXPECT_EQ(ConquestWorld::Text(w.panel->PowerTEXT), "WEAK");
    EXPECT_FALSE(ConquestWorld::Pressable(w.defence->AddTankButt)) << "3 tanks left: no more giving";
    EXPECT_EQ(w.engine.prefs().HasKey("power3"), false) << "the map is saved at its own save points";

    // Opened again with 3 tanks, adding is refused from the start.
    Open(3);
    ConquestWorld::Press(*w.panel->DEFEND);
    EXPECT_FALSE(ConquestWorld::Pressable(w.defence->AddTankButt));
}

TEST_F(PanelsTest, RepairAddsTenHealthUpToAHundredForThePriceOfTheTier) {
    TerritorryScript& mine = w.Set(3, 25000, 95, "YOU");
    // More than the highest price for tiers 1 to 4, which is 25000, so the repair can be paid
    // whichever of these tiers territory 3 has.
    w.store->PlayerMoney = 40000;
    const int32_t price = CQDefensePanel::RepairPrice(mine.tier);
    Open(3);
    ConquestWorld::Press(*w.panel->DEFEND);
    EXPECT_EQ(ConquestWorld::Text(w.defence->Repairczost), std::to_string(price));
    ASSERT_TRUE(ConquestWorld::Press(*w.defence->repair));
    EXPECT_EQ(mine.health, 100) << "not 105";
    EXPECT_EQ(w.store->PlayerMoney, 40000 - price) << "the full price all the same";
    EXPECT_EQ(w.money->text, std::to_string(40000 - price) + "$");
    EXPECT_EQ(ConquestWorld::Text(w.defence->Health), "100");
    EXPECT_EQ(ConquestWorld::Text(w.panel->HealthTEXT), "100%");
    EXPECT_FALSE(ConquestWorld::Pressable(w.defence->repair)) << "full health";

    // The fields change while the panels are open, so territory and defence are opened again to
    // have the repair button judged anew.
    mine.health = 50;
    w.store->PlayerMoney = price - 1;
    Open(3);
    ConquestWorld::Press(*w.panel->DEFEND);
    EXPECT_FALSE(ConquestWorld::Pressable(w.defence->repair)) << "too little money";
    w.store->PlayerMoney = price;
    Open(3);
    ConquestWorld::Press(*w.panel->DEFEND);
    EXPECT_TRUE(ConquestWorld::Pressable(w.defence->repair)) << "exactly enough";
    ConquestWorld::Press(*w.defence->repair);
    EXPECT_EQ(w.store->PlayerMoney, 0);
    EXPECT_EQ(mine.health, 60);
    // Health is only 60, so it is the lack of money that locks the button here.
    EXPECT_FALSE(ConquestWorld::Pressable(w.defence->repair));
}

TEST_F(PanelsTest, RepairPricesRiseWithTheTierAndTierThreePaysARaisedPrice) {
    // Tiers 1 and 2 cost the same; then the price grows by 5000 and by 10000.
    EXPECT_EQ(CQDefensePanel::RepairPrice(1), 10000);
    EXPECT_EQ(CQDefensePanel::RepairPrice(2), 10000);
    EXPECT_EQ(CQDefensePanel::RepairPrice(3), 15000);
    EXPECT_EQ(CQDefensePanel::RepairPrice(4), 25000);
}

TEST_F(PanelsTest, TheResultPanelReportsTheLosses) {
    // The arguments go to TanksLost, Damage and HPDamage in this order. Losses are passed as
    // positive numbers, and the panel puts a minus before the two damages only.
    w.result->InitalizePanel(1, 3900, 45);
    EXPECT_TRUE(ConquestWorld::Shown(*w.result));
    EXPECT_EQ(ConquestWorld::Text(w.result->Damage), "-3900");
    EXPECT_EQ(ConquestWorld::Text(w.result->HPDamage), "-45");
    EXPECT_EQ(ConquestWorld::Text(w.result->TanksLost), "1");
    w.result->Close();
    EXPECT_FALSE(ConquestWorld::Shown(*w.result));
}

TEST_F(PanelsTest, ClosingTheTerritoryPanelClosesTheAttackAndDefencePanels) {
    w.Own(6);
    Open(0);
    ConquestWorld::Press(*w.panel->ATTACK);
    // Switched on by hand, since ATTACK and DEFEND are not both offered for one territory, and
    // Close has to be seen hiding both panels.
    w.defence->gameObject().SetActive(true);
    w.panel->Close();
    for (const engine::Component* c : std::vector<const engine::Component*>{w.panel, w.attack, w.defence}) {
        EXPECT_FALSE(ConquestWorld::Shown(*c));
    }
}

TEST_F(PanelsTest, ThePlainChooserButtonTakesPremiumTanksAndHandsThePressToItsChooser) {
    TankList owned = w.Own(6);
    Open(0);
    ConquestWorld::Press(*w.panel->ATTACK);
    auto& o = w.engine.CreateGameObject("Plain");
    o.AddComponent<engine::Button>();
    auto& name = w.engine.CreateGameObject("Name", &o).AddComponent<engine::Label>();
    auto& button = o.AddComponent<CQCBS>();
    button.tank_name_text = name;
    button.tcp = w.attackChooser;
    owned[4]->IsPremium = true;
    button.AssingTank(owned[4], false);
    EXPECT_TRUE(ConquestWorld::Pressable(button));
    EXPECT_EQ(name.text, "Tank 5");
    // The chooser was opened for the first slot, so the press lands in slot 0, premium or not.
    button.AssingToBattle();
    EXPECT_EQ(w.attack->Assingned_to_battle[0], owned[4]);
    button.AssingTank(owned[1], true);
    EXPECT_FALSE(ConquestWorld::Pressable(button));
    button.Reset();
    EXPECT_FALSE(button.TankAssingned);
    EXPECT_FALSE(name.gameObject().activeSelf());
}

}  // namespace
