/*
 * Walks the contracts menu as a player does: from the region menu into the grid of thirty level
 * buttons, on to the preparation panel, and back. The tests set the unlocked flags in the store's
 * summer ladder and then open the grid, which copies them onto its buttons while it is being
 * filled. Flags therefore have to be set before the grid is opened, and a later change shows after
 * the next opening. The last test builds a new world for each case and checks how the buttons mark
 * won, next, open and locked levels.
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
        // The region menu hides once the grid opens, so it is brought up anew each time. A failed
        // ASSERT in this helper leaves the helper alone; the calling test goes on.
        m.regions->Initalize();
        ASSERT_TRUE(RegionButton("Summer").Click());
    }
    // The index is a list position and is included: UnlockUpTo(4) opens levels 1 to 5. All thirty
    // flags are written, so a smaller index also locks levels that were open before.
    void UnlockUpTo(int index) {
        for (int i = 0; i < 30; ++i) m.store.SummerLevelStats[size_t(i)].unlocked = i <= index;
    }
    // Finds a button by the name of its object directly under the region menu. The results are
    // dereferenced at once, so the name must exist there and carry a Button.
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
    // Winning a level opens the next, so three wins leave positions 0 to 3 open, which are levels
    // 1 to 4.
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
            // An open button shows its level number, a locked one the lock text in its place.
            // Level, reward and team are filled in for both, as the checks below do not depend on
            // the lock.
            EXPECT_EQ(MenusWorld::Text(b.text), open ? std::to_string(i + 1) : contractbuttonscript::kLocked) << i;
            EXPECT_EQ(MenusWorld::ButtonOf(b).interactable, open) << i;
            EXPECT_EQ(b.level, i + 1);
            EXPECT_EQ(b.Reward, 1000 * (i + 1));
            EXPECT_EQ(b.enemies, m.store.SummerLevelStats[size_t(i)].enemies) << "the contract's own team";
        }
        // Steps back to the region menu, so the next case opens the grid again and refills it with
        // its own flags.
        m.grid->BackButton();
    }
}

TEST_F(ContractsTest, ContractAtListPositionIGoesToRowIOver3AndColumnIMod3) {
    UnlockUpTo(29);
    m.grid->Initalize(ContractsMenuScript::kSummer);
    // The grid keeps its buttons by column while the ladder runs along the rows, so neighbouring
    // levels sit in different lists. Row 1, column 1 gives 3 * 1 + 1 + 1 = 5.
    const std::vector<engine::Ref<contractbuttonscript>>* columns[] = {&m.grid->firstVertical, &m.grid->secondVertical,
                                                                       &m.grid->thirdVertical};
    for (int row = 0; row < 10; ++row) {
        for (int col = 0; col < 3; ++col) {
            EXPECT_EQ((*columns[col])[size_t(row)]->level, 3 * row + col + 1) << "row " << row << " column " << col;
        }
    }
    // The fifth contract: the middle button of the second row.
    EXPECT_EQ(MenusWorld::Text(m.grid->secondVertical[1]->text), "5");
    // After a fill the counter stands at the number of contracts placed.
    EXPECT_EQ(m.grid->levelno, 30);
}

TEST_F(ContractsTest, ReopeningRefillsFromTheProfileFromTheFirstPosition) {
    OpenSummer();
    // In a new profile level 1 is the one open level, so the second button starts out locked.
    EXPECT_EQ(MenusWorld::Text(m.levelButtons[1]->text), contractbuttonscript::kLocked);
    m.grid->Back();
    // A battle won meanwhile unlocks the next level.
    m.store.SummerLevelStats[1].unlocked = true;
    OpenSummer();
    // Still 30 after a second fill: the counter starts over, where carrying on would give 60 and
    // run past the end of the ladder.
    EXPECT_EQ(m.grid->levelno, 30);
    EXPECT_EQ(MenusWorld::Text(m.levelButtons[0]->text), "1");
    EXPECT_EQ(MenusWorld::Text(m.levelButtons[1]->text), "2");
    EXPECT_EQ(MenusWorld::Text(m.levelButtons[2]->text), contractbuttonscript::kLocked);
    EXPECT_TRUE(MenusWorld::ButtonOf(*m.levelButtons[1]).interactable);
}

TEST_F(ContractsTest, ALockedLevelCannotBePressedAnUnlockedOneOpensItsPreparation) {
    UnlockUpTo(4);
    OpenSummer();
    // Position 5 is level 6, the first one past the five unlocked. Click reports whether the press
    // was taken, and a refused press must leave the grid in front.
    EXPECT_FALSE(MenusWorld::ButtonOf(*m.levelButtons[5]).Click()) << "level 6 is locked";
    EXPECT_FALSE(MenusWorld::Shown(*m.prep));
    EXPECT_TRUE(MenusWorld::Shown(*m.grid));

    ASSERT_TRUE(MenusWorld::ButtonOf(*m.levelButtons[4]).Click());
    EXPECT_FALSE(MenusWorld::Shown(*m.grid)) << "the grid hides behind the preparation panel";
    ASSERT_TRUE(MenusWorld::Shown(*m.prep));
    EXPECT_EQ(m.prep->leveln, 5);
    EXPECT_EQ(MenusWorld::Text(m.prep->LevelName), "Level 5");
    EXPECT_EQ(m.prep->reward, 5000);
    EXPECT_EQ(MenusWorld::Text(m.prep->rewarddisplay), "5000");
    // Level 5 has 3 + 5 % 3 enemies.
    EXPECT_EQ(MenusWorld::Text(m.prep->enemiesdisplay), "5");
    // Stops the test if the team is short, since the next line reads its fifth member. Enemy names
    // count from 0 within the level, so the last of five is E5-4.
    ASSERT_EQ(m.prep->enemies.size(), 5u);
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
    // The way back to the play menu is one more button of the region menu, found by name like the
    // regions themselves.
    ASSERT_TRUE(RegionButton("Back").Click());
    EXPECT_FALSE(MenusWorld::Shown(*m.regions)) << "the play menu takes over";
}

TEST_F(ContractsTest, OnlySummerHasALadderAndRegionFlagsStaySet) {
    UnlockUpTo(29);
    // Winter has to come before summer in this test. With the whole summer ladder unlocked, a
    // locked grid proves that no summer contracts were used, which holds only while the summer
    // flag has not been set.
    m.grid->Initalize(ContractsMenuScript::kWinter);
    EXPECT_TRUE(m.grid->WinterContracts);
    EXPECT_FALSE(m.grid->SummerContracts);
    for (const contractbuttonscript* b : m.levelButtons) {
        EXPECT_EQ(MenusWorld::Text(b->text), contractbuttonscript::kLocked) << "winter has no contracts";
        EXPECT_FALSE(MenusWorld::ButtonOf(*b).interactable);
    }

    // The flags add up from one opening to the next: after winter, summer and desert all three are
    // set. Wastelands was not opened, so its flag is the one still clear.
    m.grid->Initalize(ContractsMenuScript::kSummer);
    m.grid->Initalize(ContractsMenuScript::kDesert);
    EXPECT_TRUE(m.grid->SummerContracts && m.grid->WinterContracts && m.grid->DesertContracts);
    EXPECT_FALSE(m.grid->WastelandsContracts);
    EXPECT_EQ(MenusWorld::Text(m.levelButtons[29]->text), "30") << "the summer flag is never cleared";
}

}  // namespace

namespace {

using menus_test::MenusWorld;
using Mark = ContractLadder::Mark;

// What one level button shows of where the player stands.
struct Shown {
    int level;
    Mark mark;
    const char* markText;
    const char* reward;
    // The reward stands dimmed: the level is locked.
    bool dim;
};

// Levels are won when the next one is open (the last when its win is recorded), the first open
// level not yet won is the next to play and the one lit button, other open levels show their
// reward, and locked levels show theirs dimmed. The ladder pays 1000 x Level; the last pays none.
TEST(ContractLadderTest, EachLevelShowsWhetherItIsWonNextOpenOrLockedAndWhatItPays) {
    // The out of turn case has levels 1, 2 and 6 open. Level 1 counts as won because 2 is open,
    // level 2 is next because 3 is not, and level 6 is merely open and shows its 6000$.
    struct Case {
        const char* name;
        std::vector<int> open;  // the levels unlocked (1-based)
        bool lastWon;
        std::vector<Shown> shown;
    };
    std::vector<int> all;
    for (int l = 1; l <= 30; ++l) all.push_back(l);
    const Case cases[] = {
        {"new profile",
         {1},
         false,
         {{1, Mark::Next, "NEXT", "1000$", false},
          {2, Mark::Locked, "", "2000$", true},
          {30, Mark::Locked, "", "NO REWARD", true}}},
        {"three levels won",
         {1, 2, 3, 4},
         false,
         {{1, Mark::Won, "\u2713 WON", "", false},
          {3, Mark::Won, "\u2713 WON", "", false},
          {4, Mark::Next, "NEXT", "4000$", false},
          {5, Mark::Locked, "", "5000$", true}}},
        {"a level open out of turn",
         {1, 2, 6},
         false,
         {{1, Mark::Won, "\u2713 WON", "", false},
          {2, Mark::Next, "NEXT", "2000$", false},
          {6, Mark::Open, "", "6000$", false},
          {3, Mark::Locked, "", "3000$", true}}},
        {"whole ladder open",
         all,
         false,
         {{29, Mark::Won, "\u2713 WON", "", false}, {30, Mark::Next, "NEXT", "NO REWARD", false}}},
        {"last level won", all, true, {{30, Mark::Won, "\u2713 WON", "", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a world of its own, since a recorded win of the last level would carry
        // over into the cases after it.
        MenusWorld m;
        for (auto& contract : m.store.SummerLevelStats) contract.unlocked = false;
        for (int l : c.open) m.store.SummerLevelStats[size_t(l - 1)].unlocked = true;
        // Level 30 has no following level whose lock could tell of its win, so a won battle on it
        // is settled through the store.
        if (c.lastWon) {
            m.store.actualelevel = 30;
            m.store.win = true;
            m.store.EndBattle(false);
        }
        m.grid->Initalize(ContractsMenuScript::kSummer);
        // Counted over all thirty buttons, as the cases list just a few levels. With the last
        // level won there is no next one and the count is 0.
        int lit = 0;
        for (const contractbuttonscript* b : m.levelButtons) lit += b->ladderMark == Mark::Next;
        EXPECT_LE(lit, 1) << "one next level at most";
        for (const Shown& s : c.shown) {
            SCOPED_TRACE(s.level);
            const contractbuttonscript& b = *m.levelButtons[size_t(s.level - 1)];
            EXPECT_EQ(b.ladderMark, s.mark);
            EXPECT_EQ(MenusWorld::Text(b.mark), s.markText);
            EXPECT_EQ(MenusWorld::Text(b.rewardText), s.reward);
            // Compared both ways: a locked level must have the dimmed colour and any other level
            // must not.
            EXPECT_EQ(b.rewardText->color == engine::UiStyle::kDisabledText, s.dim);
            const engine::Button& button = MenusWorld::ButtonOf(b);
            EXPECT_EQ(button.colors.normal == engine::Button::Primary().normal, s.mark == Mark::Next)
                << "only the next level is lit";
            EXPECT_EQ(button.interactable, s.mark != Mark::Locked);
        }
    }
}

}  // namespace
