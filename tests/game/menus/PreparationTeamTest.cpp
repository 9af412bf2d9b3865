#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenusWorld.h"

namespace {

using menus_test::MenusWorld;

// The team each preparation panel opens with: the last one sent into its kind of battle, the
// strongest tanks in the gaps, and CLEAR. The garage's "Tank k" has health 100 x k, so the higher
// the number the stronger the tank.
class PreparationTeamTest : public ::testing::Test {
protected:
    void SetUp() override {
        m.engine.scenes().Register("Menu", [](engine::Scene&) {});
        m.engine.scenes().Register(LoadingSellect::kLoadingScene, [](engine::Scene&) {});
    }

    // The ways in: the level grid's button for the contract panel, the play menu's for the siege.
    void OpenContract() {
        m.prep->Close();
        m.grid->Initalize(ContractsMenuScript::kSummer);
        ASSERT_TRUE(MenusWorld::ButtonOf(*m.levelButtons[0]).Click());
        ASSERT_TRUE(MenusWorld::Shown(*m.prep));
    }
    void OpenSiege() {
        m.siege->Close();
        m.siege->Open();
        ASSERT_TRUE(MenusWorld::Shown(*m.siege));
    }
    // The slot buttons' texts.
    std::vector<std::string> Slots(const TeamPreparation& panel) const {
        return {m.SlotText(panel, 0), m.SlotText(panel, 1), m.SlotText(panel, 2)};
    }
    // Fills the slots with these garage tanks and presses PLAY.
    void Play(TeamPreparation& panel, const TankList& team) {
        for (uint8_t slot = 0; slot < 3; ++slot) panel.AssingTank(slot, team[slot]);
        ASSERT_TRUE(panel.playbutton->Click());
    }

    MenusWorld m;
};

TEST_F(PreparationTeamTest, EachPanelOpensWithTheLastTeamOfItsOwnKindOfBattle) {
    TankList owned = m.Own(6);
    OpenContract();
    EXPECT_EQ(Slots(*m.prep), (std::vector<std::string>{"TANK 6", "TANK 5", "TANK 4"})) << "nothing played yet";
    EXPECT_TRUE(m.prep->playbutton->interactable);
    Play(*m.prep, {owned[1], owned[0], owned[2]});

    OpenSiege();
    EXPECT_EQ(Slots(*m.siege), (std::vector<std::string>{"TANK 6", "TANK 5", "TANK 4"}))
        << "the contract's team is its own";
    Play(*m.siege, {owned[5], owned[3], owned[0]});

    OpenContract();
    EXPECT_EQ(m.prep->Assingned_to_battle, (TankList{owned[1], owned[0], owned[2]}));
    OpenSiege();
    EXPECT_EQ(m.siege->Assingned_to_battle, (TankList{owned[5], owned[3], owned[0]}));

    // Refreshing after a pick keeps the player's choice: only opening fills the team.
    m.siege->AssingTank(1, owned[4]);
    m.siege->SetHard();
    EXPECT_EQ(m.siege->Assingned_to_battle, (TankList{owned[5], owned[4], owned[0]}));
}

TEST_F(PreparationTeamTest, ASoldTankLeavesItsSlotToTheStrongestTankNotInTheTeam) {
    TankList owned = m.Own(6);
    OpenContract();
    Play(*m.prep, {owned[0], owned[1], owned[2]});
    m.store.PlayerOwnedTanks.erase(m.store.PlayerOwnedTanks.begin() + 1);  // Tank 2 is sold
    OpenContract();
    EXPECT_EQ(m.prep->Assingned_to_battle, (TankList{owned[0], owned[5], owned[2]}));

    // With too few tanks left the last slots stay empty and PLAY waits for a tank.
    m.store.PlayerOwnedTanks = {owned[3]};
    OpenContract();
    EXPECT_EQ(Slots(*m.prep), (std::vector<std::string>{"TANK 4", PSBS::kChooseTank, PSBS::kChooseTank}));
    EXPECT_FALSE(m.prep->playbutton->interactable);
}

TEST_F(PreparationTeamTest, ClearEmptiesTheSlotsAndIsUsableOnlyWithATankInThem) {
    m.Own(4);
    for (TeamPreparation* panel : std::vector<TeamPreparation*>{m.prep, m.siege}) {
        SCOPED_TRACE(panel == m.prep ? "contract" : "siege");
        if (panel == m.prep) {
            OpenContract();
        } else {
            OpenSiege();
        }
        EXPECT_TRUE(panel->clearbutton->interactable);
        ASSERT_TRUE(panel->clearbutton->Click());
        for (const auto& slot : panel->Assingned_to_battle) EXPECT_TRUE(TeamPreparation::IsPlaceholder(slot));
        EXPECT_EQ(panel->Assingned_to_battle.size(), 3u);
        EXPECT_EQ(Slots(*panel), (std::vector<std::string>(3, PSBS::kChooseTank)));
        EXPECT_FALSE(panel->playbutton->interactable);
        EXPECT_FALSE(panel->clearbutton->interactable) << "nothing left to clear";

        panel->AssingTank(2, m.store.PlayerOwnedTanks[0]);
        EXPECT_TRUE(panel->clearbutton->interactable);
    }
}

}  // namespace
