// The menu scene as the content assembles it: its panels reach each other, the back key and the
// mute button are wired, and the scene opens on the play menu after a battle.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "conquest/ConquestManager.h"
#include "core/Engine.h"
#include "data/Storage.h"
#include "menus/TutorialPlayMenu.h"
#include "platform/Input.h"
#include "render/SurfaceBackend.h"
#include "scenes/GameContent.h"
#include "shell/AndroidMenuManager.h"
#include "shell/AudioManager.h"
#include "shell/SceneTable.h"
#include "shop/ShopButtonScript.h"
#include "support/KeyFeed.h"
#include "support/TestEngine.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace {

// Drives the assembled menu scene by tapping buttons at their scene paths and checking which
// panels the engine then finds. The fixture installs the key feed, registers the content and loads
// the menu, in that order; the tests move from panel to panel and read the results from the
// panels, from Storage::instance and from AudioManager::instance. A derived fixture swaps the
// backend for one that draws to a surface, so a pixel can show what is really behind the main
// menu. Steps within a test build on each other, since each tap starts from the panel the last one
// left in front.
class MenuSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        keys = &testing_support::KeyFeed::Install(engine);
        content.Register(engine);
        LoadMenu();
    }
    // Also called in the middle of a test to load the scene again in the same engine. The three
    // frames let the load finish before the name is checked. A failed ASSERT here leaves only this
    // helper; during SetUp it also keeps the test body from running.
    void LoadMenu() {
        engine.scenes().LoadScene(SceneTable::Index(SceneId::Menu));
        engine.RunFrames(3);
        ASSERT_EQ(engine.scenes().GetActiveScene().name(), "Menu");
    }
    // Find gives null for a hidden panel as well as for a path that does not exist, so false alone
    // does not prove the path is right. The tests mostly check the same path as shown at another
    // step.
    bool Shown(const char* path) { return engine.Find(path) != nullptr; }
    // The object at the path must carry a Button, and Click must report success, so a tap on a
    // button that refuses it fails the test. The ASSERTs end only this helper, and the caller goes
    // on. The frame afterwards lets the panels settle before the next check.
    void Tap(const char* path) {
        engine::GameObject* o = engine.Find(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->GetComponent<engine::Button>()->Click()) << path;
        engine.RunFrames(1);
    }
    // Needs the key feed in place, so it cannot be used from MenuSceneryTest, which sets keys to
    // null.
    void Back() { keys->Tap(engine, engine::Key::Escape); }

    // Declared before the engine, so it is destroyed after it: the content outlives the engine it
    // was registered with.
    content::GameContent content = content::LoadGameContent();
    engine::Engine engine{testing_support::QuietOptions("menu-scene")};
    testing_support::KeyFeed* keys = nullptr;
};

TEST_F(MenuSceneTest, TheFirstRunGoesFromTheMainMenuThroughTheNationChoiceToThePlayMenu) {
    EXPECT_TRUE(Shown("Canvas/MainMenu"));
    EXPECT_TRUE(Shown("Canvas/Scenery"));
    EXPECT_FALSE(Shown("Canvas/PlayMenu"));

    Tap("Canvas/MainMenu/Play");
    EXPECT_FALSE(Shown("Canvas/Scenery")) << "hidden behind the play menu";
    ASSERT_TRUE(Shown("Canvas/PlayMenu/NationChoice"));
    // No nation is picked yet, so the choice cannot be confirmed. The tap on USSR below is what
    // makes the tap on Choose succeed.
    EXPECT_FALSE(engine.Find("Canvas/PlayMenu/NationChoice/Choose")->GetComponent<engine::Button>()->interactable);
    Tap("Canvas/PlayMenu/NationChoice/USSR");
    Tap("Canvas/PlayMenu/NationChoice/Choose");
    EXPECT_EQ(Storage::instance->PlayerOwnedTanks.size(), 6u);
    Tap("Canvas/PlayMenu/NationChoice/SecondStage/Cancel");
    EXPECT_FALSE(Shown("Canvas/PlayMenu/NationChoice"));
    EXPECT_FALSE(Storage::instance->Tutorial);

    for (const char* live :
         {"Canvas/PlayMenu/Cards/Garage", "Canvas/PlayMenu/Cards/Conquest", "Canvas/PlayMenu/Cards/Shop"}) {
        EXPECT_TRUE(engine.Find(live)->GetComponent<engine::Button>()->interactable) << live;
    }
    Tap("Canvas/PlayMenu/Cards/Contracts");
    EXPECT_TRUE(Shown("Canvas/ContractsMain"));
    EXPECT_FALSE(Shown("Canvas/PlayMenu"));
    Tap("Canvas/ContractsMain/Back");
    EXPECT_TRUE(Shown("Canvas/PlayMenu"));
    EXPECT_FALSE(Shown("Canvas/ContractsMain"));

    // The back key leaves the play menu just as its own button does, and must undo the hiding of
    // the scenery checked after Play.
    Back();
    EXPECT_TRUE(Shown("Canvas/MainMenu"));
    EXPECT_TRUE(Shown("Canvas/Scenery")) << "the back key shows the scenery again";
    EXPECT_FALSE(Shown("Canvas/PlayMenu"));
}

// The nation choice gives copies of the record the shop sells as the starting tank, one per
// nation, never that record itself.
TEST_F(MenuSceneTest, TheStartingTanksAreCopiesOfTheShopEntriesRecords) {
    // The nation choice has to be in front first, as Find does not return a hidden object.
    Tap("Canvas/MainMenu/Play");
    auto* nations = engine.Find("Canvas/PlayMenu/NationChoice")->GetComponent<TutorialPlayMenu>();
    ASSERT_NE(nations, nullptr);
    // The pointer to member lets one loop read three different fields. The names are the stored
    // ones, not the display names.
    const std::tuple<const char*, const char*, std::shared_ptr<Tank> TutorialPlayMenu::*> choices[] = {
        {"Canvas/PlayMenu/NationChoice/USSR", "T-50", &TutorialPlayMenu::T50},
        {"Canvas/PlayMenu/NationChoice/Germany", "Panzer III", &TutorialPlayMenu::panzerIII},
        {"Canvas/PlayMenu/NationChoice/USA", "M24 Chaffe", &TutorialPlayMenu::Chaffe},
    };
    for (const auto& [button, name, field] : choices) {
        const std::shared_ptr<Tank>& record = nations->*field;
        ASSERT_NE(record, nullptr) << name;
        EXPECT_EQ(record->name, name);
        bool sold = false;
        // Walks the scene's whole object list, because the shop is not open and its entries cannot
        // be reached by path. Empty places in the list are skipped. The match is by pointer: an
        // equal record at another address would not count as sold.
        for (const auto& object : engine.scenes().GetActiveScene().objects()) {
            if (!object) continue;
            if (auto* entry = object->GetComponent<ShopButtonScript>()) sold = sold || entry->tank == record;
        }
        EXPECT_TRUE(sold) << name << " is the shop entry's own record";
    }
    // Held by value before the choice is made, so the record stays alive and comparable whatever
    // the menu does with its field.
    const std::shared_ptr<Tank> sold = nations->T50;
    Tap("Canvas/PlayMenu/NationChoice/USSR");
    Tap("Canvas/PlayMenu/NationChoice/Choose");
    const auto& owned = Storage::instance->PlayerOwnedTanks;
    // Guards the indexing below; the choice must have given at least the three tanks looked at.
    ASSERT_GE(owned.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(owned[k]->name, "T-50");
        EXPECT_NE(owned[k], sold) << "slot " << k << " is a copy, not the shop's record";
    }
}

// Each step of the contract and siege roads, and the one panel the back key must leave in front.
TEST_F(MenuSceneTest, TheBackKeyStepsBackThroughTheContractAndSiegePanelsClosingAChooserFirst) {
    Tap("Canvas/MainMenu/Play");
    Tap("Canvas/PlayMenu/NationChoice/USSR");
    Tap("Canvas/PlayMenu/NationChoice/Choose");
    Tap("Canvas/PlayMenu/NationChoice/SecondStage/Cancel");
    const char* panels[] = {"Canvas/PlayMenu",       "Canvas/ContractsMain", "Canvas/Contracts",   "Canvas/Prepare",
                            "Canvas/PrepareChooser", "Canvas/Siege",         "Canvas/SiegeChooser"};
    // Checks all seven panels at every step: the front one must be shown and the other six hidden.
    // The front is a std::string, so the comparison is by text, not by pointer.
    auto expectOnly = [&](const std::string& front, const char* step) {
        for (const char* panel : panels) EXPECT_EQ(Shown(panel), front == panel) << panel << " after " << step;
    };

    struct Step {
        const char* what;
        const char* tap;  // null: the back key
        const char* front;
    };
    // The rows run in order, each starting on the panel the row before left in front, so none can
    // be moved or dropped alone. Back from the preparation panel goes to the region menu and
    // passes over the level grid, which is why summer has to be opened again to reach level 1.
    const Step road[] = {
        {"contracts card", "Canvas/PlayMenu/Cards/Contracts", "Canvas/ContractsMain"},
        {"back from the region menu", nullptr, "Canvas/PlayMenu"},
        {"contracts card again", "Canvas/PlayMenu/Cards/Contracts", "Canvas/ContractsMain"},
        {"summer", "Canvas/ContractsMain/Summer/Open", "Canvas/Contracts"},
        {"back from the level grid", nullptr, "Canvas/ContractsMain"},
        {"summer again", "Canvas/ContractsMain/Summer/Open", "Canvas/Contracts"},
        {"level 1", "Canvas/Contracts/Level1", "Canvas/Prepare"},
        {"back from the preparation panel", nullptr, "Canvas/ContractsMain"},
        {"summer, third time", "Canvas/ContractsMain/Summer/Open", "Canvas/Contracts"},
        {"level 1 again", "Canvas/Contracts/Level1", "Canvas/Prepare"},
        {"the preparation panel's back button", "Canvas/Prepare/Back", "Canvas/ContractsMain"},
        {"back from the region menu, again", "Canvas/ContractsMain/Back", "Canvas/PlayMenu"},
        {"siege card", "Canvas/PlayMenu/Cards/Siege", "Canvas/Siege"},
        {"back from the siege panel", nullptr, "Canvas/PlayMenu"},
    };
    for (const Step& step : road) {
        if (step.tap) {
            Tap(step.tap);
        } else {
            Back();
        }
        expectOnly(step.front, step.what);
    }

    // A chooser opens over its panel; the back key closes it and leaves the panel in front.
    for (const auto& [card, panel, slot, chooser] :
         {std::tuple{"Canvas/PlayMenu/Cards/Siege", "Canvas/Siege", "Canvas/Siege/Slot2", "Canvas/SiegeChooser"},
          std::tuple{"Canvas/PlayMenu/Cards/Contracts", "Canvas/Prepare", "Canvas/Prepare/Slot2",
                     "Canvas/PrepareChooser"}}) {
        Tap(card);
        // The preparation panel lies two taps beyond its card, while the siege panel opens
        // straight from its own.
        if (std::string(panel) == "Canvas/Prepare") {
            Tap("Canvas/ContractsMain/Summer/Open");
            Tap("Canvas/Contracts/Level1");
        }
        Tap(slot);
        EXPECT_TRUE(Shown(chooser));
        EXPECT_TRUE(Shown(panel)) << "the chooser is drawn over its panel";
        Back();
        EXPECT_FALSE(Shown(chooser));
        EXPECT_TRUE(Shown(panel)) << "the first back key closes only the chooser";
        Back();
        EXPECT_FALSE(Shown(panel));
        // The second back key lands one step up: the play menu for the siege panel, the region
        // menu for the preparation panel.
        EXPECT_TRUE(Shown(std::string(panel) == "Canvas/Siege" ? "Canvas/PlayMenu" : "Canvas/ContractsMain"));
        // Only the preparation round ends on the region menu. This brings it back to the play
        // menu, where the siege round already stands and where the final check expects to be.
        if (Shown("Canvas/ContractsMain")) Tap("Canvas/ContractsMain/Back");
    }
    expectOnly("Canvas/PlayMenu", "both choosers");
}

// The menu scene drawn headless, to see what stands behind the main menu.
class MenuSceneryTest : public MenuSceneTest {
protected:
    // The base set-up runs first, because it installs the key feed as the backend and loads the
    // scene; the drawing backend then takes its place.
    void SetUp() override {
        MenuSceneTest::SetUp();
        auto surface = std::make_unique<engine::SurfaceBackend>(engine);
        // Taken before the move below empties the unique_ptr. The engine owns the backend from
        // then on and this pointer only looks at it.
        frame = surface.get();
        engine.SetBackend(std::move(surface));
        keys = nullptr;  // the key feed went with the backend it was
    }
    // The low sun of the dusk landscape, where the main menu leaves it in sight.
    bool SunDrawn() {
        // Drawn afresh, so the pixel shows the panels as they are now and not an earlier frame.
        frame->DrawNow();
        SDL_Surface* s = frame->surface();
        // The pitch is in bytes, so the row is found with a byte pointer and only then read as
        // 32-bit pixels. The surface must therefore have four bytes a pixel and reach at least row
        // 1045 and column 770.
        const auto* row = static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(1045 * s->pitch);
        Uint8 r, g, b;
        SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[770], s->format, &r, &g, &b);
        // All three channels must pass: 210, 180, 100 counts as the sun, while 210, 160, 100 fails
        // on green.
        return r > 200 && g > 170 && b > 90;
    }
    // The pixel is checked besides the objects because a scenery object can be active and still be
    // covered by something drawn over it.
    void ExpectLandscape(const char* when) {
        EXPECT_TRUE(Shown("Canvas/MainMenu")) << when;
        EXPECT_TRUE(Shown("Canvas/Scenery")) << when;
        EXPECT_TRUE(SunDrawn()) << when;
    }

    engine::SurfaceBackend* frame = nullptr;
};

// Whichever screen the player comes back from, the main menu stands over its landscape again, not
// over the flat backdrop.
TEST_F(MenuSceneryTest, TheLandscapeIsBehindTheMainMenuEachTimeItIsInFront) {
    ExpectLandscape("as the scene opens");
    Tap("Canvas/MainMenu/Play");
    EXPECT_FALSE(SunDrawn()) << "the play menu covers the landscape";
    Tap("Canvas/PlayMenu/NationChoice/USSR");
    Tap("Canvas/PlayMenu/NationChoice/Choose");
    Tap("Canvas/PlayMenu/NationChoice/SecondStage/Cancel");
    Tap("Canvas/PlayMenu/Back");
    ExpectLandscape("after the first-run flow");

    struct Road {
        const char* name;
        std::vector<const char*> taps;  // from the main menu back to it
    };
    // Each road starts and ends on the main menu, so they can run one after another in a single
    // scene. The nation choice was finished above, so Play now leads straight to the cards. The
    // play menu comes once more at the end, after the credits have been opened and closed.
    const Road roads[] = {
        {"the play menu's back button", {"Canvas/MainMenu/Play", "Canvas/PlayMenu/Back"}},
        {"the garage's menu button", {"Canvas/MainMenu/Play", "Canvas/PlayMenu/Cards/Garage", "Canvas/Garage/Menu"}},
        {"the siege panel, then the play menu",
         {"Canvas/MainMenu/Play", "Canvas/PlayMenu/Cards/Siege", "Canvas/Siege/Back", "Canvas/PlayMenu/Back"}},
        {"the credits", {"Canvas/MainMenu/PanelButtons/Credits", "Canvas/MainMenu/Credits/Frame/Close"}},
        {"the play menu again", {"Canvas/MainMenu/Play", "Canvas/PlayMenu/Back"}},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        for (const char* tap : road.taps) Tap(tap);
        engine.RunFor(0.5f);  // any panel has slid in or out
        ExpectLandscape(road.name);
    }

    // Back from a battle the scene opens on the play menu; its back button leads to the landscape.
    Storage::instance->EndBattle(false);
    // EndBattle has to come before this load, as the new scene takes its opening panel from the
    // state the store was left in.
    LoadMenu();
    EXPECT_FALSE(Shown("Canvas/Scenery"));
    Tap("Canvas/PlayMenu/Back");
    ExpectLandscape("back from a battle");
}

TEST_F(MenuSceneTest, TheBackKeyObjectIsTheOneTheStoreFindsByItsTag) {
    // Looks the object up by tag, not by path, and then checks that the component is on it.
    engine::GameObject* tagged = engine.FindWithTag(AndroidMenuManager::kTag);
    ASSERT_NE(tagged, nullptr);
    EXPECT_NE(tagged->GetComponent<AndroidMenuManager>(), nullptr);
    ASSERT_TRUE(Storage::instance->conquestLink);
    const engine::Ref<ConquestManager> found = Storage::instance->conquestLink->FindMap();
    ASSERT_TRUE(found) << "the scene's conquest map";
    EXPECT_EQ(found->gameObject().name(), "CQMap");
    // Compares addresses: the map the store holds must be the very one the link finds, not just
    // one like it.
    EXPECT_EQ(Storage::instance->CQMNG.get(), found.get()) << "the store took it when it started";
}

TEST_F(MenuSceneTest, TheMuteButtonFlipsTheSwitch) {
    ASSERT_NE(AudioManager::instance, nullptr);
    // The switch starts off, so two taps show both directions and leave it as it was.
    EXPECT_FALSE(AudioManager::instance->IsMuted());
    Tap("Canvas/MainMenu/Mute");
    EXPECT_TRUE(AudioManager::instance->IsMuted());
    Tap("Canvas/MainMenu/Mute");
    EXPECT_FALSE(AudioManager::instance->IsMuted());
}

TEST_F(MenuSceneTest, AfterABattleTheSceneOpensOnThePlayMenuAndKeepsTheProfile) {
    // Kept across the reload to show that the second menu scene does not put a new store in place
    // of the first.
    Storage* store = Storage::instance;
    // Stands in for the first-run taps: with the tutorial over, the nation choice must stay closed
    // after the reload.
    store->Tutorial = false;
    // An arbitrary sum that must come through the reload and appear on the play menu as "4321$".
    store->PlayerMoney = 4321;
    store->EndBattle(false);
    LoadMenu();
    EXPECT_EQ(Storage::instance, store) << "the first store lives on";
    EXPECT_TRUE(Shown("Canvas/PlayMenu"));
    EXPECT_FALSE(Shown("Canvas/MainMenu"));
    EXPECT_FALSE(Shown("Canvas/Scenery"));
    EXPECT_FALSE(Shown("Canvas/PlayMenu/NationChoice"));
    EXPECT_EQ(engine.Find("Canvas/PlayMenu/Money")->GetComponent<engine::Label>()->text, "4321$");
}

}  // namespace
