/*
 * Checks what the menu scene shows and saves when it starts and as its buttons are pressed. The
 * tests set flags in the store first and then call StartMenuScene, whose one frame lets the panels
 * start on those flags. Button methods are called directly, and the outcome is read back through
 * ShownPanels, ProfileWritten and CloudCopies. Panel lists are compared whole, so a panel left
 * open by mistake fails a test as surely as a missing one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "PlayMenuWorld.h"
#include "data/Catalogue.h"
#include "platform/Device.h"

namespace {

using play_menu_test::PlayMenuWorld;
using Panels = std::vector<std::string>;

class MainMenuTest : public PlayMenuWorld {
protected:
    std::string VersionLine() { return std::string("Version: ") + engine.device().version(); }
};

struct StartCase {
    const char* name;
    bool battleSettled;
    // Must follow the fixed order of ShownPanels, where MainMenu comes before Background.
    Panels shown;
    bool saved;
};

// GoogleTest finds this by argument lookup and prints the case name in failures instead of the raw
// bytes of the struct.
void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class MainMenuStartTest : public MainMenuTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(MainMenuStartTest, TheSceneOpensOnTheMainMenuUntilABattleHasBeenSettled) {
    const StartCase& c = GetParam();
    store->Tutorial = false;
    store->BFB = c.battleSettled;
    StartMenuScene();
    EXPECT_EQ(ShownPanels(), c.shown);
    EXPECT_EQ(ProfileWritten(), c.saved);
    EXPECT_EQ(CloudCopies(), c.saved ? 1 : 0) << "signed in, the save asks for one cloud copy";
    // Guards the next comparison: with an empty device version, a label of just "Version: " would
    // match.
    EXPECT_FALSE(engine.device().version().empty());
    EXPECT_EQ(version->text, VersionLine());

    // Puts the marker value back in the money key, so a write in the next three frames would show.
    // The cloud count is not reset, hence the same total is expected again.
    ForgetWrites();
    engine.RunFrames(3);
    EXPECT_FALSE(ProfileWritten()) << "the save belongs to the start, not to every frame";
    EXPECT_EQ(CloudCopies(), c.saved ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Starts, MainMenuStartTest,
                         ::testing::Values(StartCase{"FirstStartOfTheRun", false, {"MainMenu", "Background"}, false},
                                           StartCase{"BackFromABattle", true, {"PlayMenu"}, true}),
                         [](const ::testing::TestParamInfo<StartCase>& param) {
                             // GoogleTest builds the test name from this, so case names must be
                             // unique and hold no spaces or punctuation.
                             return std::string(param.param.name);
                         });

TEST_F(MainMenuTest, TheSceneStartedAfterABattleOpensTheFirstRunPanelsWhileTheTutorialRuns) {
    store->BFB = true;
    store->Tutorial = true;
    StartMenuScene();
    // NationChoice is a child of PlayMenu and counts as shown only while its parent is active too.
    EXPECT_EQ(ShownPanels(), (Panels{"PlayMenu", "NationChoice"}));
    EXPECT_TRUE(ProfileWritten());
}

// After the end panel's NEXT CONTRACT the scene goes on from the play menu to that contract's
// preparation, with the team the last contract was played with; once, and only for an open level.
struct NextContractCase {
    const char* name;
    // One-based level number, so 2 refers to SummerLevelStats[1]; 0 asks for nothing.
    int32_t nextContract;
    Panels shown;
};

class NextContractStartTest : public MainMenuTest, public ::testing::WithParamInterface<NextContractCase> {};

TEST_P(NextContractStartTest, TheSceneOpensTheNextContractsPreparationWithTheLastTeam) {
    const NextContractCase& c = GetParam();
    for (const char* kind : {"T-50", "Tiger", "KV-1", "IS-3"}) {
        const TankKind* k = store->catalogue->FindKind(kind);
        ASSERT_NE(k, nullptr);
        // An empty builder is enough, but it is registered before MakeTank, which is handed the
        // same templates.
        engine.templates().Register(k->prefabUP, [](engine::GameObject&) {});
        store->PlayerOwnedTanks.push_back(Catalogue::MakeTank(*k, engine.templates()));
    }
    const TankList owned = store->PlayerOwnedTanks;
    // The team is KV-1, T-50, Tiger, unlike the garage order, so the last check proves that the
    // remembered order is kept and not merely the same tanks.
    store->lastTeams.Remember(TeamMemory::Mode::Contract, {owned[2], owned[0], owned[1]});
    store->Tutorial = false;
    // Opens level 2 for the first case; level 3 is left as the catalogue has it for the locked
    // case.
    store->SummerLevelStats[1].unlocked = true;
    store->BFB = true;
    store->nextContract = c.nextContract;
    StartMenuScene();
    EXPECT_EQ(ShownPanels(), c.shown);
    EXPECT_TRUE(ProfileWritten()) << "saved as after every battle";
    // Holds for refused requests as well, so a locked or out-of-range level does not linger until
    // the next start.
    EXPECT_EQ(store->nextContract, 0) << "asked for once";
    if (c.shown == Panels{"Prepare"}) {
        EXPECT_EQ(prepare->leveln, c.nextContract);
        EXPECT_EQ(prepare->enemies.size(), store->SummerLevelStats[1].enemies.size());
        EXPECT_EQ(prepare->Assingned_to_battle, (TankList{owned[2], owned[0], owned[1]}));
    }
}

INSTANTIATE_TEST_SUITE_P(Starts, NextContractStartTest,
                         ::testing::Values(NextContractCase{"TheNextContract", 2, {"Prepare"}},
                                           NextContractCase{"NoNextContract", 0, {"PlayMenu"}},
                                           NextContractCase{"ALockedLevel", 3, {"PlayMenu"}},
                                           NextContractCase{"PastTheLadder", 31, {"PlayMenu"}}),
                         [](const ::testing::TestParamInfo<NextContractCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(MainMenuTest, PlayAndBackButtonsSwapTheTwoMenusAndTheSceneryFollowsTheMainMenu) {
    store->Tutorial = false;
    StartMenuScene();
    mainMenu->PlayButton();
    EXPECT_EQ(ShownPanels(), (Panels{"PlayMenu"})) << "the scenery hides behind the play menu";
    playMenu->BackButton();
    EXPECT_EQ(ShownPanels(), (Panels{"MainMenu", "Background"})) << "the back button shows the scenery again";
    mainMenu->PlayButton();
    EXPECT_EQ(ShownPanels(), (Panels{"PlayMenu"}));
    EXPECT_FALSE(ProfileWritten()) << "moving between the menus saves nothing";
    EXPECT_EQ(CloudCopies(), 0);
}

TEST_F(MainMenuTest, ModeButtonsOpenTheirPanelAndButtonsWithNothingBehindThemKeepThePlayMenu) {
    struct Case {
        const char* name;
        std::function<void()> press;
        Panels shown;
    };
    // The lambdas capture this and read playMenu when pressed; it is still null here, before
    // StartMenuScene. AddConquest is not called either, so the conquest button has no map to open.
    const Case cases[] = {
        {"contracts", [this] { playMenu->PlayButton(); }, {"Regions"}},
        {"siege", [this] { playMenu->SiegeButton(); }, {"Siege"}},
        {"garage", [this] { playMenu->GarageButton(); }, {"PlayMenu"}},
        {"shop", [this] { playMenu->ShopButton(); }, {"PlayMenu"}},
        {"conquest", [this] { playMenu->CQButton(); }, {"PlayMenu"}},
    };
    store->Tutorial = false;
    StartMenuScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The panel opened in the previous round is still up, so each round hides both and returns
        // to the play menu before pressing.
        regions->gameObject().SetActive(false);
        siegePanel->gameObject().SetActive(false);
        mainMenu->PlayButton();
        c.press();
        EXPECT_EQ(ShownPanels(), c.shown);
    }
}

TEST_F(MainMenuTest, EnteringAndLeavingConquestEndsOnThePlayMenuWithTheMenuCameraAndASave) {
    store->Tutorial = false;
    StartMenuScene();
    // Has to follow StartMenuScene, because it stores the map, interface objects and cameras in
    // playMenu.
    AddConquest();
    mainMenu->PlayButton();

    playMenu->CQButton();
    EXPECT_FALSE(Shown(playMenu));
    EXPECT_TRUE(Shown(conquestUi[0]));
    EXPECT_FALSE(Shown(conquestUi[1])) << "only the first interface object opens with the map";
    EXPECT_TRUE(Shown(conquestCamera));
    EXPECT_FALSE(Shown(menuCamera));

    // Opened by hand so that CloseCQ has something to hide; otherwise the loop below would pass
    // for this object without proving anything.
    conquestUi[1]->SetActive(true);
    playMenu->CloseCQ();
    EXPECT_EQ(ShownPanels(), (Panels{"PlayMenu"}));
    for (engine::GameObject* o : conquestUi) EXPECT_FALSE(Shown(o)) << o->name();
    EXPECT_TRUE(Shown(menuCamera));
    EXPECT_FALSE(Shown(conquestCamera));
    EXPECT_TRUE(ProfileWritten());
    // Counted from the start of the test, so opening the map must not have asked for a copy of its
    // own.
    EXPECT_EQ(CloudCopies(), 1);
}

}  // namespace
