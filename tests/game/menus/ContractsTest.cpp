/*
 * Follows the player through the contracts menu: the region menu opens the level grid, an unlocked
 * level opens its preparation panel, and the back buttons lead out again. The tests set the
 * unlocked flags in the store's summer ladder first and open the grid afterwards, because the grid
 * takes its button texts and states from the profile when it is filled. The fixture keeps the
 * whole scene in one MenusWorld, whose levelButtons list the thirty buttons in ladder order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MenusWorld.h"

namespace {

using menus_test::MenusWorld;

class ContractsTest : public ::testing::Test {
protected:
    // Opens the summer ladder from the region menu, as the player does.
    void OpenSummer() {
        // The region menu is shown again first, since opening a ladder hides it. This lets a test
        // call the helper several times.
        m.regions->Initalize();
        ASSERT_TRUE(RegionButton("Summer").Click());
    }
    // Writes all thirty flags, so a smaller index also locks levels that were open before. The
    // index is a list position: 4 unlocks levels 1 to 5.
    void UnlockUpTo(int index) {
        for (int i = 0; i < 30; ++i) m.store.SummerLevelStats[size_t(i)].unlocked = i <= index;
    }
    // Finds a child of the region menu by name. The name must exist there and carry a button,
    // since the result is dereferenced at once.
    engine::Button& RegionButton(const char* name) {
        return *m.regions->gameObject().transform().Find(name)->gameObject().GetComponent<engine::Button>();
    }

    MenusWorld m;
};

TEST_F(ContractsTest, GridShowsTheNumbersOfUnlockedLevelsAndLocksTheRest) {
    struct Case {
        const char* name;
        int unlockedUpTo;  // list positions 0..unlockedUpTo are unlocked
    };
    // The first position, a part and the whole of the ladder. With 3, positions 0 to 3 show 1 to 4
    // and position 4 is the first locked one.
    const Case cases[] = {{"new profile", 0}, {"three levels won", 3}, {"whole ladder open", 29}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnlockUpTo(c.unlockedUpTo);
        OpenSummer();
        ASSERT_TRUE(MenusWorld::Shown(*m.grid));
        EXPECT_FALSE(MenusWorld::Shown(*m.regions)) << "the region menu hides behind the grid";
        EXPECT_TRUE(m.grid->SummerContracts);
        for (int i = 0; i < 30; ++i) {
            const contractbuttonscript& b = *m.levelButtons[size_t(i)];
            const bool open = i <= c.unlockedUpTo;
            EXPECT_EQ(MenusWorld::Text(b.text), open ? std::to_string(i + 1) : contractbuttonscript::kLocked) << i;
            EXPECT_EQ(MenusWorld::ButtonOf(b).interactable, open) << i;
            // Level, reward and team are filled in for locked buttons as well; only text and
            // interactable depend on the flag. Position 9 holds level 10 with a reward of 10000
            // either way.
            EXPECT_EQ(b.level, i + 1);
            EXPECT_EQ(b.Reward, 1000 * (i + 1));
            EXPECT_EQ(b.enemies, m.store.SummerLevelStats[size_t(i)].enemies) << "the contract's own team";
        }
        m.grid->BackButton();
    }
}

TEST_F(ContractsTest, ContractAtListPositionIGoesToRowIOver3AndColumnIMod3) {
    UnlockUpTo(29);
    m.grid->Initalize(ContractsMenuScript::kSummer);
    const std::vector<engine::Ref<contractbuttonscript>>* columns[] = {&m.grid->firstVertical, &m.grid->secondVertical,
                                                                       &m.grid->thirdVertical};
    // Runs the rule backwards: row 1, column 1 must hold level 3 x 1 + 1 + 1 = 5. Ten rows of
    // three columns cover the thirty contracts.
    for (int row = 0; row < 10; ++row) {
        for (int col = 0; col < 3; ++col) {
            EXPECT_EQ((*columns[col])[size_t(row)]->level, 3 * row + col + 1) << "row " << row << " column " << col;
        }
    }
    // The fifth contract: the middle button of the second row.
    EXPECT_EQ(MenusWorld::Text(m.grid->secondVertical[1]->text), "5");
    // One fill leaves the counter at the length of the ladder.
    EXPECT_EQ(m.grid->levelno, 30);
}

TEST_F(ContractsTest, ReopeningRefillsFromTheProfileFromTheFirstPosition) {
    OpenSummer();
    EXPECT_EQ(MenusWorld::Text(m.levelButtons[1]->text), contractbuttonscript::kLocked);
    m.grid->Back();
    // A battle won meanwhile unlocks the next level.
    m.store.SummerLevelStats[1].unlocked = true;
    // The flag was changed in the store while the grid was closed, and opening it is what brings
    // the change onto the buttons.
    OpenSummer();
    // Again 30 and not 60: the counter starts over on each fill, otherwise the second opening
    // would look past the end of the ladder.
    EXPECT_EQ(m.grid->levelno, 30);
    EXPECT_EQ(MenusWorld::Text(m.levelButtons[0]->text), "1");
    EXPECT_EQ(MenusWorld::Text(m.levelButtons[1]->text), "2");
    EXPECT_EQ(MenusWorld::Text(m.levelButtons[2]->text), contractbuttonscript::kLocked);
    EXPECT_TRUE(MenusWorld::ButtonOf(*m.levelButtons[1]).interactable);
}

TEST_F(ContractsTest, ALockedLevelCannotBePressedAnUnlockedOneOpensItsPreparation) {
    UnlockUpTo(4);
    OpenSummer();
    EXPECT_FALSE(MenusWorld::ButtonOf(*m.levelButtons[5]).Click()) << "level 6 is locked";
    EXPECT_FALSE(MenusWorld::Shown(*m.prep));
    EXPECT_TRUE(MenusWorld::Shown(*m.grid));

    // List position 4 is level 5, the last one unlocked, with a reward of 5 x 1000.
    ASSERT_TRUE(MenusWorld::ButtonOf(*m.levelButtons[4]).Click());
    EXPECT_FALSE(MenusWorld::Shown(*m.grid)) << "the grid hides behind the preparation panel";
    ASSERT_TRUE(MenusWorld::Shown(*m.prep));
    EXPECT_EQ(m.prep->leveln, 5);
    EXPECT_EQ(MenusWorld::Text(m.prep->LevelName), "Level 5");
    EXPECT_EQ(m.prep->reward, 5000);
    EXPECT_EQ(MenusWorld::Text(m.prep->rewarddisplay), "5000");
    // Level 5 has 3 + 5 % 3 enemies.
    EXPECT_EQ(MenusWorld::Text(m.prep->enemiesdisplay), "5");
    ASSERT_EQ(m.prep->enemies.size(), 5u);
    // Team names carry the level and then the place counted from 0, so the fifth enemy of level 5
    // ends in 4.
    EXPECT_EQ(m.prep->enemies[4]->name, "E5-4");
}

TEST_F(ContractsTest, BackButtonsStepBackThroughGridRegionsAndPlayMenu) {
    // Both back buttons of the grid lead to the region menu.
    const std::function<void(ContractsMenuScript&)> backs[] = {[](ContractsMenuScript& g) { g.BackButton(); },
                                                               [](ContractsMenuScript& g) { g.Back(); }};
    for (const auto& back : backs) {
        OpenSummer();
        back(*m.grid);
        EXPECT_FALSE(MenusWorld::Shown(*m.grid));
        EXPECT_TRUE(MenusWorld::Shown(*m.regions));
    }
    // The loop ends with the region menu shown, which is the state its own back button starts
    // from.
    ASSERT_TRUE(RegionButton("Back").Click());
    EXPECT_FALSE(MenusWorld::Shown(*m.regions)) << "the play menu takes over";
}

TEST_F(ContractsTest, OnlySummerHasALadderAndRegionFlagsStaySet) {
    // The summer ladder is fully open, so locked buttons under winter cannot come from locked
    // levels.
    UnlockUpTo(29);
    m.grid->Initalize(ContractsMenuScript::kWinter);
    EXPECT_TRUE(m.grid->WinterContracts);
    EXPECT_FALSE(m.grid->SummerContracts);
    for (const contractbuttonscript* b : m.levelButtons) {
        EXPECT_EQ(MenusWorld::Text(b->text), contractbuttonscript::kLocked) << "winter has no contracts";
        EXPECT_FALSE(MenusWorld::ButtonOf(*b).interactable);
    }

    m.grid->Initalize(ContractsMenuScript::kSummer);
    m.grid->Initalize(ContractsMenuScript::kDesert);
    // Winter was opened before summer and desert, and none of the three flags was reset on the
    // way. Wastelands was not opened, so its flag is still off.
    EXPECT_TRUE(m.grid->SummerContracts && m.grid->WinterContracts && m.grid->DesertContracts);
    EXPECT_FALSE(m.grid->WastelandsContracts);
    EXPECT_EQ(MenusWorld::Text(m.levelButtons[29]->text), "30") << "the summer flag is never cleared";
}

}  // namespace
