/*
 * Checks the siege preparation panel: its difficulty buttons, its own team and chooser, what PLAY
 * hands over, and the best results it shows. A siege is stored in actualelevel as a negative
 * number, -1 for easy to -3 for hard, where contract levels count from 1. The difficulty and the
 * team are independent: changing one keeps the other, and leaving the panel clears only the team.
 * The last test works without the fixture and settles sieges through the store, then reopens the
 * panel to read the results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenusWorld.h"

namespace {

using menus_test::MenusWorld;

class SiegeTest : public ::testing::Test {
protected:
    // These static fields outlive a test, so each one starts from values that differ from the
    // false and 0 a start must leave.
    void SetUp() override {
        LoadingSellect::sceneIndex = 7;
        LoadingSellect::loadFromName = true;
        LoadingSellect::delay = 3;
    }

    // A failed ASSERT ends this helper but not the test that called it. The pick is a grid
    // position, equal to the tank's garage index.
    void Choose(size_t slot, size_t pick) {
        ASSERT_TRUE(MenusWorld::ButtonOf(*m.siege->buttons[slot]).Click());
        ASSERT_TRUE(MenusWorld::Shown(*m.siegeChooser));
        ASSERT_TRUE(MenusWorld::ButtonOf(MenusWorld::At(*m.siegeChooser, pick)).Click());
    }
    // Which difficulty buttons can be pressed, easy first.
    std::vector<bool> Usable() const {
        return {m.siege->easybutton->interactable, m.siege->mediumbutton->interactable,
                m.siege->hardbutton->interactable};
    }
    // Same order as Usable, easy first, so both can be compared with the marks of a case.
    std::vector<bool> Descriptions() const {
        return {m.siege->descriptionEasy->activeSelf(), m.siege->descriptionMedium->activeSelf(),
                m.siege->descriptionHard->activeSelf()};
    }

    MenusWorld m;
};

TEST_F(SiegeTest, FirstOpeningSelectsEasyAndWaitsForThreeTanks) {
    m.Own(3);
    // Initialize opens the panel with empty slots, unlike Open, which fills them from the garage;
    // the tests here pick their teams by hand.
    m.siege->Initialize();
    ASSERT_TRUE(MenusWorld::Shown(*m.siege));
    EXPECT_EQ(m.siege->difficulty, SiegePrepareScene::kEasy);
    EXPECT_EQ(Usable(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(Descriptions(), (std::vector<bool>{true, true, true})) << "as the scene made them";
    for (size_t slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(m.SlotText(*m.siege, slot), PSBS::kChooseTank);
        // Checked before each pick, so PLAY is seen disabled with 0, 1 and 2 tanks in the team.
        EXPECT_FALSE(m.siege->playbutton->interactable);
        Choose(slot, slot);
    }
    EXPECT_TRUE(m.siege->playbutton->interactable);
    EXPECT_EQ(m.SlotText(*m.siege, 2), "TANK 3");
}

TEST_F(SiegeTest, EachDifficultyButtonSelectsItsLevelAndItsDescription) {
    struct Case {
        const char* name;
        const char* button;
        int32_t value;
        std::vector<bool> marks;  // easy, medium, hard
    };
    // The panel opens on easy, whose button cannot be pressed then, so easy can only be tried
    // after another difficulty. The values are written out because they are what the battle
    // receives as the level.
    const Case cases[] = {{"hard", "Hard", -3, {false, false, true}},
                          {"easy after hard", "Easy", -1, {true, false, false}},
                          {"medium", "Medium", -2, {false, true, false}}};
    TankList owned = m.Own(3);
    m.siege->Initialize();
    for (size_t slot = 0; slot < 3; ++slot) Choose(slot, slot);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The button is looked up by its child name and clicked, so the link from button to
        // difficulty is tested, not just the setter.
        auto* button = m.siege->gameObject().transform().Find(c.button)->gameObject().GetComponent<engine::Button>();
        ASSERT_TRUE(button->Click());
        EXPECT_EQ(m.siege->difficulty, c.value);
        EXPECT_EQ(Descriptions(), c.marks);
        // The selected difficulty is the one that cannot be pressed again.
        std::vector<bool> usable;
        // Exactly the inverse of the marks: for hard, {false, false, true} gives {true, true,
        // false}.
        for (bool selected : c.marks) usable.push_back(!selected);
        EXPECT_EQ(Usable(), usable);
        EXPECT_TRUE(m.siege->playbutton->interactable) << "a new difficulty keeps the team";

        ASSERT_TRUE(m.siege->playbutton->Click());
        EXPECT_EQ(m.store.actualelevel, c.value);
    }
}

TEST_F(SiegeTest, PlayHandsTheTeamAndTheDifficultyButNoEnemies) {
    m.engine.scenes().Register("Menu", [](engine::Scene&) {});
    m.engine.scenes().Register(LoadingSellect::kLoadingScene, [](engine::Scene&) {});
    TankList owned = m.Own(4);
    // Whatever a contract left there stays: the battle draws siege enemies from the pool.
    const TankList leftover{m.w.Record("left over")};
    m.store.EnemyTanks = leftover;
    m.siege->Initialize();
    m.siege->SetMedium();
    // Picking after SetMedium, and out of garage order, shows that the team arrives in slot order
    // and that the picks do not reset the difficulty.
    Choose(0, 2);
    Choose(1, 3);
    Choose(2, 0);
    ASSERT_TRUE(m.siege->playbutton->Click());
    EXPECT_EQ(m.store.PlayerTanks, (TankList{owned[2], owned[3], owned[0]}));
    EXPECT_EQ(m.store.actualelevel, SiegePrepareScene::kMedium);
    EXPECT_EQ(m.store.EnemyTanks, leftover);
    EXPECT_FALSE(LoadingSellect::loadFromName);
    EXPECT_EQ(LoadingSellect::sceneIndex, SceneTable::Index(SceneId::Battle));
    EXPECT_EQ(LoadingSellect::delay, 0);
    m.engine.RunFrames(1);
    EXPECT_EQ(m.engine.scenes().GetActiveScene().name(), LoadingSellect::kLoadingScene);
}

TEST_F(SiegeTest, LeavingKeepsTheDifficultyAndEmptiesTheSlots) {
    m.Own(3);
    m.siege->Initialize();
    m.siege->SetHard();
    Choose(0, 0);
    Choose(1, 1);
    // Opens the chooser and leaves it open, as BackButton must close both.
    m.siege->InitializeChoosePanel3();
    m.siege->BackButton();
    EXPECT_FALSE(MenusWorld::Shown(*m.siege));
    EXPECT_FALSE(MenusWorld::Shown(*m.siegeChooser));
    for (const auto& slot : m.siege->Assingned_to_battle) EXPECT_TRUE(TeamPreparation::IsPlaceholder(slot));

    m.siege->Initialize();
    // The difficulty outlives closing, and so does its single description; the easy default
    // applies to a panel where nothing was chosen yet.
    EXPECT_EQ(m.siege->difficulty, SiegePrepareScene::kHard);
    EXPECT_EQ(Usable(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(Descriptions(), (std::vector<bool>{false, false, true}));
    for (size_t slot = 0; slot < 3; ++slot) EXPECT_EQ(m.SlotText(*m.siege, slot), PSBS::kChooseTank);
    EXPECT_FALSE(m.siege->playbutton->interactable);
}

TEST_F(SiegeTest, EachChooserAnswersToItsOwnPanel) {
    TankList owned = m.Own(3);
    // A tank in the contract team is free for the siege team, and the other way round.
    m.prep->Initialize(1000, {}, 1);
    // Assigned straight to the slot, since the contract chooser is not needed until the end of the
    // test.
    m.prep->AssingTank(0, owned[0]);
    m.siege->Initialize();
    Choose(0, 1);
    EXPECT_EQ(m.siege->Assingned_to_battle[0], owned[1]);
    EXPECT_EQ(m.prep->Assingned_to_battle[0], owned[0]);
    m.siege->InitializeChoosePanel2();
    // Each chooser bars only its own panel's team: the siege holds owned[1], so position 0 is free
    // here and position 1 is not, and the contract chooser below shows the reverse.
    EXPECT_TRUE(MenusWorld::ButtonOf(MenusWorld::At(*m.siegeChooser, 0)).interactable);
    EXPECT_FALSE(MenusWorld::ButtonOf(MenusWorld::At(*m.siegeChooser, 1)).interactable);
    m.prep->InitializeChoosePanel2();
    EXPECT_FALSE(MenusWorld::ButtonOf(MenusWorld::At(*m.prepChooser, 0)).interactable);
    EXPECT_TRUE(MenusWorld::ButtonOf(MenusWorld::At(*m.prepChooser, 1)).interactable);
}

}  // namespace

namespace {

// Under each difficulty its best siege so far, as the settled sieges left it.
TEST(SiegeBestTest, EachDifficultyShowsItsOwnBestSiege) {
    MenusWorld m;
    m.Own(3);
    // Stands in for a finished siege: the level and the destroyed count must be in the store
    // before EndBattle, which records the result under that difficulty.
    auto settle = [&m](int32_t level, int32_t destroyed) {
        m.store.actualelevel = level;
        m.store.destroyed = destroyed;
        m.store.EndBattle(false);
    };
    auto shown = [&m] {
        return std::vector<std::string>{MenusWorld::Text(m.siege->bestEasy), MenusWorld::Text(m.siege->bestMedium),
                                        MenusWorld::Text(m.siege->bestHard)};
    };
    m.siege->Initialize();
    EXPECT_EQ(shown(), (std::vector<std::string>{"Best: 0 destroyed", "Best: 0 destroyed", "Best: 0 destroyed"}));
    settle(SiegePrepareScene::kMedium, 14);
    settle(SiegePrepareScene::kHard, 3);
    // 9 is below the 14 already recorded, so medium must keep 14; the hard result in between must
    // not disturb it.
    settle(SiegePrepareScene::kMedium, 9);
    // Opening the panel again brings the three texts up to date with the store.
    m.siege->Initialize();
    EXPECT_EQ(shown(), (std::vector<std::string>{"Best: 0 destroyed", "Best: 14 destroyed", "Best: 3 destroyed"}));
    EXPECT_EQ(m.siege->bestMedium->color, engine::UiStyle::kMoney);
    EXPECT_EQ(m.siege->bestEasy->color, engine::UiStyle::kDisabledText) << "none yet stands dimmed";
}

}  // namespace
