/*
 * Drives the contract preparation panel and its tank chooser by pressing their buttons, then
 * checks what the player sees and what a start leaves behind. A test fills the garage, opens a
 * level, presses a slot button and picks a tank in the chooser, which writes that record into the
 * panel's team. PLAY then passes the team, the enemy copies and the level to the store and the
 * scene to the loading hand-off. Tanks are compared as shared pointers throughout, so identity
 * counts, not equal names or stats. The chooser's buttons show the garage and team as they were
 * when it was last opened.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenusWorld.h"

namespace {

using menus_test::MenusWorld;

// GoogleTest builds a new fixture object for each test, so the garage, the store and the panels in
// m start afresh, while the static LoadingSellect fields would carry over and are set in SetUp.
class PreparationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The hand-off is process-wide; every test starts from values a start must overwrite.
        LoadingSellect::sceneIndex = 7;
        // A start must leave false and 0 here, so true and 3 make a start that forgets to write
        // either field visible.
        LoadingSellect::loadFromName = true;
        LoadingSellect::delay = 3;
    }

    // Opens the preparation panel of a level the way its level button does.
    void OpenLevel(int level) {
        // Levels count from 1 and the list from 0, so level 7 reads index 6. Calling Initialize
        // directly opens the panel with empty slots, whereas pressing a level button in the grid
        // also fills them from the garage.
        const Contract& c = m.store.SummerLevelStats[size_t(level - 1)];
        m.prep->Initialize(c.Reward, c.enemies, c.Level);
    }
    // Presses slot button `slot`, then the chooser button at grid position `pick`.
    void Choose(TeamPreparation& panel, TankCHoosePanel& chooser, size_t slot, size_t pick) {
        // The ASSERT macros return from this helper alone, so after a failed press the calling
        // test still runs on. The pick must be pressable: a tank already in the team, or a blank
        // position, fails the last check.
        ASSERT_TRUE(MenusWorld::ButtonOf(*panel.buttons[slot]).Click());
        ASSERT_TRUE(MenusWorld::Shown(chooser));
        ASSERT_TRUE(MenusWorld::ButtonOf(MenusWorld::At(chooser, pick)).Click()) << "chooser button " << pick;
    }
    // Both numbers count from 0 and a grid position equals a garage index, so Choose(2, 4) puts
    // the fifth garage tank into the third slot.
    void Choose(size_t slot, size_t pick) { Choose(*m.prep, *m.prepChooser, slot, pick); }
    // Whether the chooser button at grid position i can be pressed.
    bool Pickable(size_t i) { return MenusWorld::ButtonOf(MenusWorld::At(*m.prepChooser, i)).interactable; }

    MenusWorld m;
};

TEST_F(PreparationTest, PlayButtonWorksOnlyWithThreeRealTanks) {
    struct Case {
        const char* name;
        std::vector<size_t> slots;  // slot k gets owned tank k
        bool playable;
    };
    // With two tanks the gap is tried in each of the three places, so a rule that looked at one
    // slot or only at the last pick would fail. The playable case must stay last: its start fills
    // the store and overwrites sceneIndex, which the checks for the unplayable cases need
    // untouched.
    const Case cases[] = {
        {"no tank", {}, false},      {"first slot only", {0}, false},   {"two slots", {0, 1}, false},
        {"last two", {1, 2}, false}, {"first and last", {0, 2}, false}, {"all three", {0, 1, 2}, true}};
    m.Own(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenLevel(1);
        EXPECT_FALSE(m.prep->playbutton->interactable) << "a fresh panel has only empty slots";
        for (size_t slot : c.slots) Choose(slot, slot);
        EXPECT_EQ(m.prep->playbutton->interactable, c.playable);
        // Click reports whether the press was accepted, so the flag and the real behaviour of the
        // button are checked against the same expectation.
        EXPECT_EQ(m.prep->playbutton->Click(), c.playable);
        if (!c.playable) {
            m.prep->StartGame();  // nor does a direct call start a battle with an empty slot
            EXPECT_TRUE(m.store.PlayerTanks.empty());
            EXPECT_EQ(m.store.actualelevel, 0);
            EXPECT_EQ(LoadingSellect::sceneIndex, 7);
        }
        // Leaving empties the slots, which the next case's check for a fresh panel depends on.
        m.prep->BackButton();
    }
}

TEST_F(PreparationTest, SlotButtonsAskForATankOrNameItInCapitals) {
    TankList owned = m.Own(3);
    owned[0]->name = "Tiger";
    owned[1]->name = "m4a3e8";
    OpenLevel(1);
    for (size_t slot = 0; slot < 3; ++slot) EXPECT_EQ(m.SlotText(*m.prep, slot), PSBS::kChooseTank);

    // The first pick goes to the middle slot, so the text has to follow the slot's index and not
    // the order of picking.
    Choose(1, 0);
    EXPECT_EQ(m.SlotText(*m.prep, 0), PSBS::kChooseTank);
    EXPECT_EQ(m.SlotText(*m.prep, 1), "TIGER");
    Choose(2, 1);
    EXPECT_EQ(m.SlotText(*m.prep, 2), "M4A3E8");

    // A record without a battle template, or without a name, is no tank to show.
    PSBS& slot = *m.prep->buttons[0];
    // Each of the two records fails on one count: this one has no name, the next has a name but no
    // battle template.
    auto nameless = m.w.Record("");
    slot.InitializeButton(nameless);
    EXPECT_EQ(MenusWorld::Text(slot.text), PSBS::kChooseTank);
    auto unbuilt = std::make_shared<Tank>();
    unbuilt->name = "Tiger";
    slot.InitializeButton(unbuilt);
    EXPECT_EQ(MenusWorld::Text(slot.text), PSBS::kChooseTank);
}

TEST_F(PreparationTest, ChooserFillsTheGarageRowByRowAndLeavesTheRestBlank) {
    struct Case {
        int owned;
        int shown;
    };
    // The grid's 24 buttons match the garage's limit; a 25th tank has no button.
    const Case cases[] = {{0, 0}, {5, 5}, {24, 24}, {25, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.owned) + " owned");
        TankList owned = m.Own(c.owned);
        OpenLevel(1);
        m.prep->InitializeChoosePanel2();
        // The chooser methods are numbered from 1 while tankno is the slot index from 0, so
        // InitializeChoosePanel2 gives 1.
        EXPECT_EQ(m.prepChooser->tankno, 1);
        // The list keeps the whole garage even when the grid cannot show it: with 25 owned it
        // holds 25, and the last one simply gets no button.
        EXPECT_EQ(m.prepChooser->tanks.size(), size_t(c.owned));
        for (size_t i = 0; i < 24; ++i) {
            const CSBs& b = MenusWorld::At(*m.prepChooser, i);
            const bool filled = i < size_t(c.shown);
            EXPECT_EQ(b.TankAssingned, filled) << i;
            EXPECT_EQ(Pickable(i), filled) << i;
            EXPECT_EQ(b.tank_name_text->gameObject().activeSelf(), filled) << i;
            if (filled) {
                EXPECT_EQ(b.tank, owned[i]) << "the owned record itself, in garage order";
                EXPECT_EQ(b.tank_name_text->text, owned[i]->name);
            } else {
                EXPECT_EQ(b.tank_name_text->text, "");
            }
        }
        m.prepChooser->Close();
    }
    // With five tanks: the first row and the first two buttons of the second.
    TankList five = m.Own(5);
    m.prep->InitializeChoosePanel1();
    // Rows are three wide, so position i sits in column i % 3 and row i / 3. Position 2 is the
    // third column's row 0, and position 4 is the second column's row 1. Position 5, the third
    // column's row 1, held a tank in the 25-tank case and must be blank again.
    EXPECT_EQ(m.prepChooser->thirdVertical[0]->tank, five[2]);
    EXPECT_EQ(m.prepChooser->secondVertical[1]->tank, five[4]);
    EXPECT_FALSE(m.prepChooser->thirdVertical[1]->TankAssingned);
}

TEST_F(PreparationTest, TheTeamNeverHoldsTheSameTankTwice) {
    TankList owned = m.Own(4);
    OpenLevel(1);
    Choose(0, 0);
    ASSERT_EQ(m.prep->Assingned_to_battle[0], owned[0]) << "the owned record itself, not a copy";
    EXPECT_FALSE(MenusWorld::Shown(*m.prepChooser)) << "a pick closes the chooser";
    EXPECT_TRUE(MenusWorld::Shown(*m.prep));

    // Taken: whichever slot is being chosen, the one it sits in too.
    for (size_t slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE("choosing slot " + std::to_string(slot));
        ASSERT_TRUE(MenusWorld::ButtonOf(*m.prep->buttons[slot]).Click());
        EXPECT_FALSE(Pickable(0));
        EXPECT_TRUE(Pickable(1) && Pickable(2) && Pickable(3));
        // Leaving the chooser this way makes no pick, so the team is the same for the next slot
        // tried.
        m.prepChooser->BackButton();
        EXPECT_FALSE(MenusWorld::Shown(*m.prepChooser));
    }

    // A new pick replaces the slot's tank, which is free again.
    Choose(0, 1);
    EXPECT_EQ(m.prep->Assingned_to_battle[0], owned[1]);
    m.prep->InitializeChoosePanel3();
    EXPECT_TRUE(Pickable(0));
    EXPECT_FALSE(Pickable(1));

    // An equal record is another tank: a second copy of a chosen tank can still be picked.
    m.store.PlayerOwnedTanks.push_back(std::make_shared<Tank>(*owned[1]));
    // The chooser is opened again so that it takes in the new record, which lands at position 4
    // behind the first four. Position 1 stays taken because the team holds that very pointer; the
    // copy has the same contents but another address.
    m.prep->InitializeChoosePanel3();
    EXPECT_FALSE(Pickable(1));
    EXPECT_TRUE(Pickable(4));
}

TEST_F(PreparationTest, AGarageTankWithoutBattleTemplateShowsButCannotBePicked) {
    TankList owned = m.Own(3);
    owned[1]->prefabUP = nullptr;  // a kind the catalogue no longer has, kept from the profile
    OpenLevel(1);
    m.prep->InitializeChoosePanel1();
    // The unusable tank keeps its own position, so the tanks behind it do not move up and grid
    // positions still match garage indexes.
    EXPECT_EQ(MenusWorld::At(*m.prepChooser, 1).tank_name_text->text, "Tank 2");
    EXPECT_TRUE(Pickable(0));
    EXPECT_FALSE(Pickable(1));
    EXPECT_TRUE(Pickable(2));
}

TEST_F(PreparationTest, ReopeningOffersTheSameTanksInTheSamePlaces) {
    m.Own(7);
    OpenLevel(1);
    Choose(0, 3);
    std::vector<Tank*> first;
    m.prep->InitializeChoosePanel2();
    // Blank buttons give null here, so positions 7 to 23 are compared too. The raw pointers stay
    // valid because the garage keeps owning the records.
    for (size_t i = 0; i < 24; ++i) first.push_back(MenusWorld::At(*m.prepChooser, i).tank.get());
    for (int opening = 0; opening < 3; ++opening) {
        m.prepChooser->Close();
        // The first opening was for slot 1 and these are for slot 2: the layout must not depend on
        // the slot. Position 3 is in the team, yet it stays in place and is merely not pressable.
        m.prep->InitializeChoosePanel3();
        for (size_t i = 0; i < 24; ++i) EXPECT_EQ(MenusWorld::At(*m.prepChooser, i).tank.get(), first[i]) << i;
        EXPECT_FALSE(Pickable(3));
    }
}

TEST_F(PreparationTest, PremiumTanksReadYellowAndArePickableHereButNotForConquest) {
    TankList owned = m.Own(2);
    owned[1]->IsPremium = true;
    OpenLevel(1);
    m.prep->InitializeChoosePanel1();
    const CSBs& plain = MenusWorld::At(*m.prepChooser, 0);
    const CSBs& premium = MenusWorld::At(*m.prepChooser, 1);
    EXPECT_EQ(plain.tank_name_text->color, engine::UiStyle::kText);
    EXPECT_EQ(premium.tank_name_text->color, engine::UiStyle::kPremium);
    ASSERT_TRUE(Pickable(1));
    ASSERT_TRUE(MenusWorld::ButtonOf(premium).Click());
    EXPECT_EQ(m.prep->Assingned_to_battle[0], owned[1]);

    // The same button type on a conquest chooser: premium tanks show there but cannot go.
    CSBs& cq = *m.conquestButton;
    cq.Reset();
    cq.AssingTank(owned[1], false);
    EXPECT_EQ(cq.tank_name_text->color, engine::UiStyle::kPremium);
    EXPECT_FALSE(MenusWorld::ButtonOf(cq).interactable);
    // There is no Reset between the two tanks, so AssingTank itself has to undo the premium colour
    // and make the button pressable again.
    cq.AssingTank(owned[0], false);
    EXPECT_EQ(cq.tank_name_text->color, engine::UiStyle::kText) << "white again for the next tank";
    ASSERT_TRUE(MenusWorld::ButtonOf(cq).Click());
    EXPECT_EQ(m.conquest->lastPressed, owned[0]) << "a conquest button answers to the conquest chooser";
    EXPECT_EQ(m.prep->Assingned_to_battle[0], owned[1]) << "and leaves the preparation panel alone";
}

TEST_F(PreparationTest, PerkIconsShowTheCataloguePicturesOfTheTanksPerks) {
    struct Case {
        const char* name;
        const char* passive;
        const char* active1;
        const char* active2;
        const char* passiveIcon;  // nullptr: transparent
        const char* active1Icon;
        const char* active2Icon;
    };
    // Names match by exact case: "Dodge" finds its icon, while "dodge" in the last row finds none.
    // An unknown or empty name is treated like "none" and leaves the icon transparent.
    const Case cases[] = {
        {"no perks", "none", "none", "none", nullptr, nullptr, nullptr},
        // The passive icon is the first matching entry, an active one the last.
        {"all three", "better_aim", "Dodge", "smoke", "icon-aim", "icon-dodge", "icon-smoke"},
        {"second active only", "faster_reload", "none", "Dodge", "icon-reload", nullptr, "icon-dodge"},
        {"names the catalogue lacks", "", "focus", "dodge", nullptr, nullptr, nullptr},
    };
    // One tank per case, so case i is read from grid position i and a single opening of the
    // chooser covers them all.
    TankList owned = m.Own(int(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        owned[i]->passiveperk = cases[i].passive;
        owned[i]->perk1 = cases[i].active1;
        owned[i]->perk2 = cases[i].active2;
    }
    OpenLevel(1);
    m.prep->InitializeChoosePanel1();
    // Visibility is carried by alpha alone, 0 or 1. For a hidden icon the sprite is not looked at,
    // so it may keep an earlier name.
    const auto check = [](const engine::Ref<engine::Image>& image, const char* icon) {
        if (!icon) {
            EXPECT_EQ(image->color.a, 0.f);
            return;
        }
        EXPECT_EQ(image->color.a, 1.f);
        EXPECT_EQ(image->sprite, icon);
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const CSBs& b = MenusWorld::At(*m.prepChooser, i);
        check(b.passive, cases[i].passiveIcon);
        check(b.active1, cases[i].active1Icon);
        check(b.active2, cases[i].active2Icon);
    }

    // A reset button shows no icons.
    m.Own(1);
    // Position 1 showed three icons a moment ago and now has no tank, so all three must be
    // cleared, not just left unset.
    m.prep->InitializeChoosePanel1();
    const CSBs& blank = MenusWorld::At(*m.prepChooser, 1);
    EXPECT_EQ(blank.passive->color.a, 0.f);
    EXPECT_EQ(blank.active1->color.a, 0.f);
    EXPECT_EQ(blank.active2->color.a, 0.f);

    // The scene may draw the icons itself: it is asked by icon name.
    std::vector<std::string> asked;
    CSBs& drawn = MenusWorld::At(*m.prepChooser, 0);
    drawn.perkArt = [&asked](const Perk& perk) -> CSBs::Art {
        asked.push_back(perk.icon);
        return [](engine::Renderer&) -> engine::Texture* { return nullptr; };
    };
    // Assigning is what asks the hook, in the order passive, first active, second active. The tank
    // has left the garage since Own(1), but the local list still keeps it alive.
    drawn.AssingTank(owned[1], false);
    EXPECT_EQ(asked, (std::vector<std::string>{"icon-aim", "icon-dodge", "icon-smoke"}));
    EXPECT_TRUE(drawn.passive->sprite.empty());
    EXPECT_TRUE(drawn.passive->generated);
}

TEST_F(PreparationTest, AWonLevelShowsCompletedAndNoRewardThroughRefreshes) {
    struct Case {
        const char* name;
        int level;
        bool nextUnlocked;
        const char* shown;
        int32_t reward;
    };
    // The ladder pays 1000 times the level, so level 3 shows 3000 and level 29 shows 29000.
    const Case cases[] = {
        {"first try", 3, false, "3000", 3000},
        {"already won", 3, true, PreparingSceneScript::kCompleted, 0},
        {"next to last, first try", 29, false, "29000", 29000},
        // The last level unlocks and pays nothing.
        {"last level", 30, false, PreparingSceneScript::kNoReward, -1},
    };
    m.Own(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Index c.level is the level after c.level: for level 3, index 3 is level 4, and its
        // unlocked flag marks level 3 as won. Level 30 has no successor, so there is nothing to
        // set.
        if (c.level < 30) m.store.SummerLevelStats[size_t(c.level)].unlocked = c.nextUnlocked;
        // -1 tells an untouched field from a written 0: a won level must write 0, while the last
        // level must leave -1 alone.
        m.prep->reward = -1;
        OpenLevel(c.level);
        EXPECT_EQ(MenusWorld::Text(m.prep->rewarddisplay), c.shown);
        EXPECT_EQ(m.prep->reward, c.reward);
        Choose(0, 0);  // the refresh after a pick
        EXPECT_EQ(MenusWorld::Text(m.prep->rewarddisplay), c.shown);
        EXPECT_EQ(m.prep->reward, c.reward);
        EXPECT_EQ(MenusWorld::Text(m.prep->LevelName), "Level " + std::to_string(c.level));
        m.prep->BackButton();
    }
}

TEST_F(PreparationTest, ThePanelHoldsFreshCopiesOfTheLevelsEnemies) {
    m.Own(3);
    OpenLevel(4);  // 3 + 4 % 3 = 4 enemies
    const TankList& contract = m.store.SummerLevelStats[3].enemies;
    // Copying the list keeps the panel's first records alive through the refresh, so a new copy
    // cannot land on a freed address and look like the same tank.
    const TankList before = m.prep->enemies;
    ASSERT_EQ(before.size(), 4u);
    EXPECT_EQ(MenusWorld::Text(m.prep->enemiesdisplay), "4");
    Choose(0, 0);
    ASSERT_EQ(m.prep->enemies.size(), 4u) << "the refresh copies the panel's own team, it does not lose it";
    EXPECT_EQ(MenusWorld::Text(m.prep->enemiesdisplay), "4");
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NE(before[i], contract[i]) << "a copy, not the contract's record";
        EXPECT_NE(m.prep->enemies[i], before[i]) << "each refresh makes new copies";
        EXPECT_EQ(m.prep->enemies[i]->name, contract[i]->name);
        EXPECT_EQ(m.prep->enemies[i]->Health, contract[i]->Health);
        EXPECT_EQ(m.prep->enemies[i]->prefabDown, contract[i]->prefabDown);
    }
}

TEST_F(PreparationTest, BackButtonReturnsToTheRegionMenuAndEmptiesTheSlots) {
    m.Own(3);
    m.grid->Initalize(ContractsMenuScript::kSummer);
    ASSERT_TRUE(MenusWorld::ButtonOf(*m.levelButtons[0]).Click());
    // With three tanks owned and all three in the team, no chooser button could be pressed, so the
    // slots must be emptied before picking.
    m.prep->ClearTeam();  // the level button opened it with the garage's three
    Choose(0, 0);
    Choose(1, 1);
    // The chooser is left open on purpose, since BackButton has to close it along with the panel.
    m.prep->InitializeChoosePanel3();
    m.prep->BackButton();
    EXPECT_FALSE(MenusWorld::Shown(*m.prep));
    EXPECT_FALSE(MenusWorld::Shown(*m.prepChooser));
    EXPECT_FALSE(MenusWorld::Shown(*m.grid));
    EXPECT_TRUE(MenusWorld::Shown(*m.regions)) << "back to the regions, not to the level grid";
    for (const auto& slot : m.prep->Assingned_to_battle) EXPECT_TRUE(TeamPreparation::IsPlaceholder(slot));
    // The loop above would also pass on an empty list; the team must keep three placeholder
    // entries.
    ASSERT_EQ(m.prep->Assingned_to_battle.size(), 3u);

    OpenLevel(1);
    for (size_t slot = 0; slot < 3; ++slot) EXPECT_EQ(m.SlotText(*m.prep, slot), PSBS::kChooseTank);
    EXPECT_FALSE(m.prep->playbutton->interactable);
}

TEST_F(PreparationTest, PlayHandsTheTeamTheEnemiesAndTheLevelToTheBattleScene) {
    m.engine.scenes().Register("Menu", [](engine::Scene&) {});
    m.engine.scenes().Register(LoadingSellect::kLoadingScene, [](engine::Scene&) {});
    TankList owned = m.Own(5);
    OpenLevel(7);
    // The picks 3, 0, 4 are out of garage order, so a team handed over in garage order would not
    // match.
    Choose(0, 3);
    Choose(1, 0);
    Choose(2, 4);
    ASSERT_TRUE(m.prep->playbutton->Click());

    // Slot order: the battle spawns from the end, so slot 2 takes the first battle slot.
    EXPECT_EQ(m.store.PlayerTanks, (TankList{owned[3], owned[0], owned[4]}));
    const TankList& contract = m.store.SummerLevelStats[6].enemies;
    ASSERT_EQ(m.store.EnemyTanks.size(), contract.size());
    EXPECT_EQ(m.store.EnemyTanks, m.prep->enemies) << "the panel's copies, in the contract's order";
    for (size_t i = 0; i < contract.size(); ++i) {
        EXPECT_EQ(m.store.EnemyTanks[i]->name, contract[i]->name);
        EXPECT_NE(m.store.EnemyTanks[i], contract[i]) << "the battle uses up copies, never the ladder";
    }
    EXPECT_EQ(m.store.actualelevel, 7);
    EXPECT_FALSE(LoadingSellect::loadFromName);
    EXPECT_EQ(LoadingSellect::sceneIndex, SceneTable::Index(SceneId::Battle));
    EXPECT_EQ(LoadingSellect::delay, 0);

    // A frame has to run before the active scene is checked; it is then the loading scene, which
    // stands between the menu and the battle.
    m.engine.RunFrames(1);
    EXPECT_EQ(m.engine.scenes().GetActiveScene().name(), LoadingSellect::kLoadingScene);
}

}  // namespace
