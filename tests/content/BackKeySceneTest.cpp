// The back key over every panel of the menu scene as the content assembles it: each row opens its
// panel through the scene's own buttons, presses Escape once and checks what is left in front.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "conquest/CQResultPanel.h"
#include "conquest/ConquestManager.h"
#include "conquest/TerritorryScript.h"
#include "core/Engine.h"
#include "data/Storage.h"
#include "platform/Input.h"
#include "scenes/GameContent.h"
#include "shell/SceneTable.h"
#include "support/KeyFeed.h"
#include "support/TestEngine.h"
#include "ui/Button.h"

namespace {

using Panels = std::vector<std::string>;

// Every panel of the menu scene, outermost first.
constexpr const char* kPanels[] = {
    "Canvas/Scenery",
    "Canvas/MainMenu",
    "Canvas/MainMenu/Credits",
    "Canvas/MainMenu/Account",
    "Canvas/MainMenu/Account/Confirm",
    "Canvas/PlayMenu",
    "Canvas/PlayMenu/NationChoice",
    "Canvas/PlayMenu/ModeExplanation",
    "Canvas/ContractsMain",
    "Canvas/Contracts",
    "Canvas/Prepare",
    "Canvas/PrepareChooser",
    "Canvas/Siege",
    "Canvas/SiegeChooser",
    "Canvas/Garage",
    "Canvas/TankPanel",
    "Canvas/UpgradePanel",
    "Canvas/ActivePerkPanel",
    "Canvas/PassivePerkPanel",
    "Canvas/SellQuestion",
    "Canvas/Shop",
    "MainScreenCQ",
    "MainScreenCQ/ResultPanel",
    "MainScreenCQ/TerritoryPanel",
    "MainScreenCQ/AttackPanel",
    "MainScreenCQ/DefensePanel",
    "MainScreenCQ/AttackChooser",
    "MainScreenCQ/DefenceChooser",
};

// The members are public because the table's open functions reach them through a BackKeySceneTest
// reference. The test body lives in a class derived from this fixture, and protected members could
// not be used through a reference to the base.
class BackKeySceneTest : public ::testing::Test {
public:
    // Plays the first run once so that the rows start from a profile that already has tanks. The
    // content is registered before the scene is loaded, and the taps follow the order in which the
    // choice's stages open. A fatal failure here keeps the test body from running.
    void SetUp() override {
        keys = &testing_support::KeyFeed::Install(engine);
        content.Register(engine);
        LoadMenu();
        // The first run's six tanks, enough to attack in conquest.
        Tap("Canvas/MainMenu/Play");
        Tap("Canvas/PlayMenu/NationChoice/USSR");
        Tap("Canvas/PlayMenu/NationChoice/Choose");
        Tap("Canvas/PlayMenu/NationChoice/SecondStage/Cancel");
        // Counted after the second stage is cancelled: the tanks are already owned by then, and
        // cancelling does not take them back.
        ASSERT_EQ(Storage::instance->PlayerOwnedTanks.size(), 6u);
    }
    void LoadMenu() {
        engine.scenes().LoadScene(SceneTable::Index(SceneId::Menu));
        // A scene load is not finished when LoadScene returns, so a few frames pass before the
        // active scene is checked and its objects are looked up.
        engine.RunFrames(3);
        ASSERT_EQ(engine.scenes().GetActiveScene().name(), "Menu");
    }
    // Find passes over inactive objects, so a path that resolves is a panel on screen. The last
    // row relies on this: it deactivates the main menu and expects it gone from the list.
    bool Shown(const std::string& path) { return engine.Find(path) != nullptr; }
    // Clicks the button directly, without a pointer position, and fails if the object is not shown
    // or the click is not taken. The asserts return from this helper alone, so a caller runs on
    // after a failed tap; the row loop checks for that with HasFatalFailure.
    void Tap(const std::string& path) {
        engine::GameObject* o = engine.Find(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->GetComponent<engine::Button>()->Click()) << path;
        engine.RunFrames(1);
    }
    void Back() { keys->Tap(engine, engine::Key::Escape); }
    // Lists the shown panels in kPanels order, whatever order they were opened in. The vectors are
    // compared whole, so an expected list must keep that order, and a panel left out of it is
    // thereby required to be hidden.
    Panels ShownPanels() {
        Panels shown;
        for (const char* p : kPanels) {
            if (Shown(p)) shown.emplace_back(p);
        }
        return shown;
    }
    // Needs a ConquestManager in the scene; the rows call this after tapping the Conquest card.
    TerritorryScript& Territory(int i) {
        return *engine.FindObjectOfType<ConquestManager>()->territories[static_cast<size_t>(i)];
    }
    // Tap runs a single frame, which is too short for the panel's slide, so half a second passes
    // before a row goes on to the panel's own buttons or presses Escape.
    void OpenGarageTankPanel() {
        Tap("Canvas/MainMenu/Play");
        Tap("Canvas/PlayMenu/Cards/Garage");
        Tap("Canvas/Garage/Slot1");
        engine.RunFor(0.5f);  // slid in
    }
    void OpenContractGrid() {
        Tap("Canvas/MainMenu/Play");
        Tap("Canvas/PlayMenu/Cards/Contracts");
        Tap("Canvas/ContractsMain/Summer/Open");
    }

    // Declared before the engine so that it is built first and destroyed last: the content
    // outlives the engine it is registered with.
    content::GameContent content = content::LoadGameContent();
    engine::Engine engine{testing_support::QuietOptions("back-key-scene")};
    // Not owned here; it points at the feed that SetUp installs on the engine.
    testing_support::KeyFeed* keys = nullptr;
};

// Walks a table: reset the scene, open one panel, press Escape once, compare the whole list of
// shown panels. For the attack panel row, the list goes from map, territory panel and attack panel
// to just the map and the territory panel.
TEST_F(BackKeySceneTest, OnePressFromEachPanelLeavesTheNextOneOutInFront) {
    struct Case {
        const char* name;
        // From the main menu as the scene opens.
        void (*open)(BackKeySceneTest&);
        // The exact list expected after the press, in kPanels order, including the panels that
        // stay visible beneath the front one.
        Panels afterPress;
    };
    const Panels mainMenu{"Canvas/Scenery", "Canvas/MainMenu"};
    // The scenery is missing on purpose: it must be hidden while the play menu is up, and come
    // back with the main menu.
    const Panels playMenu{"Canvas/PlayMenu"};
    const Panels map{"MainScreenCQ"};
    const Panels territory{"MainScreenCQ", "MainScreenCQ/TerritoryPanel"};
    const Panels tankPanel{"Canvas/Garage", "Canvas/TankPanel"};
    const Case cases[] = {
        {"1.1 credits: closed, scenery back",
         [](BackKeySceneTest& t) { t.Tap("Canvas/MainMenu/PanelButtons/Credits"); }, mainMenu},
        {"1.2 the main menu alone: nothing to close", [](BackKeySceneTest&) {}, mainMenu},
        {"1.3 the save question closes alone",
         [](BackKeySceneTest& t) {
             t.Tap("Canvas/MainMenu/PanelButtons/Account");
             t.Tap("Canvas/MainMenu/Account/Frame/SignIn");
             t.Tap("Canvas/MainMenu/Account/Frame/Save");
         },
         {"Canvas/MainMenu", "Canvas/MainMenu/Account"}},
        {"1.3 the load question closes alone",
         [](BackKeySceneTest& t) {
             t.Tap("Canvas/MainMenu/PanelButtons/Account");
             // Still signed in from the row before: the account service outlives the scene.
             if (t.engine.Find("Canvas/MainMenu/Account/Frame/SignIn")->GetComponent<engine::Button>()->interactable) {
                 t.Tap("Canvas/MainMenu/Account/Frame/SignIn");
             }
             t.Tap("Canvas/MainMenu/Account/Frame/Load");
         },
         {"Canvas/MainMenu", "Canvas/MainMenu/Account"}},
        {"1.4 the account panel: closed, scenery back",
         [](BackKeySceneTest& t) { t.Tap("Canvas/MainMenu/PanelButtons/Account"); }, mainMenu},
        {"2.1 the attack panel's chooser closes before the panel",
         [](BackKeySceneTest& t) {
             t.Tap("Canvas/MainMenu/Play");
             t.Tap("Canvas/PlayMenu/Cards/Conquest");
             // Opens the territory panel by calling the territory itself rather than by tapping
             // the map.
             t.Territory(0).InitalizePanel();
             t.Tap("MainScreenCQ/TerritoryPanel/Frame/Attack");
         },
         {"MainScreenCQ", "MainScreenCQ/TerritoryPanel", "MainScreenCQ/AttackPanel"}},
        {"2.1 the attack panel",
         [](BackKeySceneTest& t) {
             t.Tap("Canvas/MainMenu/Play");
             t.Tap("Canvas/PlayMenu/Cards/Conquest");
             t.Territory(0).InitalizePanel();
             t.Tap("MainScreenCQ/TerritoryPanel/Frame/Attack");
             // Attack brings up the panel with its chooser already over it, so this first Escape
             // is part of the setup. The press under test is the loop's own, which then meets the
             // attack panel alone.
             t.Back();  // its chooser
         },
         territory},
        {"2.1 the defence panel's chooser closes before the panel",
         [](BackKeySceneTest& t) {
             t.Tap("Canvas/MainMenu/Play");
             t.Tap("Canvas/PlayMenu/Cards/Conquest");
             // Ownership is set before the panel is filled in, because the next step needs its
             // Defend button, which is for a territory the player holds.
             t.Territory(1).owner = "YOU";
             t.Territory(1).InitalizePanel();
             t.Tap("MainScreenCQ/TerritoryPanel/Frame/Defend");
             // Unlike Attack, Defend opens its panel without a chooser, so this row has to open
             // one by hand; the next defence row needs no extra Escape.
             t.Tap("MainScreenCQ/DefensePanel/Frame/AddTank");
         },
         {"MainScreenCQ", "MainScreenCQ/TerritoryPanel", "MainScreenCQ/DefensePanel"}},
        {"2.1 the defence panel",
         [](BackKeySceneTest& t) {
             t.Tap("Canvas/MainMenu/Play");
             t.Tap("Canvas/PlayMenu/Cards/Conquest");
             t.Territory(1).owner = "YOU";
             t.Territory(1).InitalizePanel();
             t.Tap("MainScreenCQ/TerritoryPanel/Frame/Defend");
         },
         territory},
        {"2.1 the territory panel",
         [](BackKeySceneTest& t) {
             t.Tap("Canvas/MainMenu/Play");
             t.Tap("Canvas/PlayMenu/Cards/Conquest");
             t.Territory(0).InitalizePanel();
         },
         map},
        {"2.2 the result panel",
         [](BackKeySceneTest& t) {
             t.Tap("Canvas/MainMenu/Play");
             t.Tap("Canvas/PlayMenu/Cards/Conquest");
             // The result is put up directly, with no battle fought and no territory panel opened,
             // so closing it must leave the bare map.
             t.Territory(0).CM->ResultPanel->InitalizePanel(1, 3900, 45);
         },
         map},
        {"2.3 the bare map leaves conquest",
         [](BackKeySceneTest& t) {
             t.Tap("Canvas/MainMenu/Play");
             t.Tap("Canvas/PlayMenu/Cards/Conquest");
         },
         playMenu},
        {"3 the shop, opened from the play menu, goes to the garage",
         [](BackKeySceneTest& t) {
             t.Tap("Canvas/MainMenu/Play");
             t.Tap("Canvas/PlayMenu/Cards/Shop");
         },
         {"Canvas/Garage"}},
        {"4.1 the garage goes back to the play menu",
         [](BackKeySceneTest& t) {
             t.Tap("Canvas/MainMenu/Play");
             t.Tap("Canvas/PlayMenu/Cards/Garage");
         },
         playMenu},
        {"4.2 the active perk panel over the tank panel",
         [](BackKeySceneTest& t) {
             t.OpenGarageTankPanel();
             t.Tap("Canvas/TankPanel/Active1");
         },
         tankPanel},
        {"4.2 the passive perk panel over the tank panel",
         [](BackKeySceneTest& t) {
             t.OpenGarageTankPanel();
             t.Tap("Canvas/TankPanel/Passive");
         },
         tankPanel},
        {"4.2 the upgrade panel over the tank panel",
         [](BackKeySceneTest& t) {
             t.OpenGarageTankPanel();
             t.Tap("Canvas/TankPanel/Upgrade");
         },
         tankPanel},
        {"4.2 the sale's question answered no, over the tank panel",
         [](BackKeySceneTest& t) {
             t.OpenGarageTankPanel();
             t.Tap("Canvas/TankPanel/Sell");
         },
         tankPanel},
        {"4.2 the tank panel", [](BackKeySceneTest& t) { t.OpenGarageTankPanel(); }, {"Canvas/Garage"}},
        {"5 the play menu: main menu and scenery", [](BackKeySceneTest& t) { t.Tap("Canvas/MainMenu/Play"); },
         mainMenu},
        {"5 the nation choice leaves with its play menu",
         [](BackKeySceneTest& t) {
             // Set here, after the loop has cleared it and loaded the menu, and before Play is
             // tapped, so that the play menu opens with the nation choice over it.
             Storage::instance->Tutorial = true;
             t.Tap("Canvas/MainMenu/Play");
         },
         mainMenu},
        {"5 the mode explanation leaves with its play menu",
         [](BackKeySceneTest& t) {
             Storage::instance->Tutorial = true;
             // With both flags set, Play brings up the mode explanation instead of the nation
             // choice.
             Storage::instance->SecondPhaseTut = true;
             t.Tap("Canvas/MainMenu/Play");
         },
         mainMenu},
        {"6 the level grid", [](BackKeySceneTest& t) { t.OpenContractGrid(); }, {"Canvas/ContractsMain"}},
        {"7 the region menu",
         [](BackKeySceneTest& t) {
             t.Tap("Canvas/MainMenu/Play");
             t.Tap("Canvas/PlayMenu/Cards/Contracts");
         },
         playMenu},
        {"8 the preparation's chooser closes alone",
         [](BackKeySceneTest& t) {
             t.OpenContractGrid();
             t.Tap("Canvas/Contracts/Level1");
             t.Tap("Canvas/Prepare/Slot2");
         },
         {"Canvas/Prepare"}},
        {"8 the preparation panel",
         [](BackKeySceneTest& t) {
             t.OpenContractGrid();
             // The preparation was reached through the level grid, yet Escape is expected to land
             // on the region menu and not on the grid.
             t.Tap("Canvas/Contracts/Level1");
         },
         {"Canvas/ContractsMain"}},
        {"9 the siege panel's chooser closes alone",
         [](BackKeySceneTest& t) {
             t.Tap("Canvas/MainMenu/Play");
             t.Tap("Canvas/PlayMenu/Cards/Siege");
             t.Tap("Canvas/Siege/Slot2");
         },
         {"Canvas/Siege"}},
        {"9 the siege panel",
         [](BackKeySceneTest& t) {
             t.Tap("Canvas/MainMenu/Play");
             t.Tap("Canvas/PlayMenu/Cards/Siege");
         },
         playMenu},
        {"10 nothing shown: nothing opens",
         [](BackKeySceneTest& t) { t.engine.Find("Canvas/MainMenu")->SetActive(false); },
         {"Canvas/Scenery"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row from a fresh scene on the same profile: the main menu over the scenery.
        Storage::instance->Tutorial = false;
        // Both flags live in Storage, which outlasts the scene, so what a tutorial row sets would
        // otherwise carry over into the next row.
        Storage::instance->SecondPhaseTut = false;
        LoadMenu();
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        ASSERT_EQ(ShownPanels(), (Panels{"Canvas/Scenery", "Canvas/MainMenu"}));
        c.open(*this);
        // A failed tap means the panel under test may never have opened, so the press would prove
        // nothing and the test stops here. A wrong list after the press is a non-fatal failure,
        // and the remaining rows still run.
        if (HasFatalFailure()) return;
        // Taken before the press so that a failure message shows where the row started from as
        // well as where it ended.
        const Panels before = ShownPanels();
        Back();
        EXPECT_EQ(ShownPanels(), c.afterPress) << "before the press: " << ::testing::PrintToString(before);
    }
}

}  // namespace
