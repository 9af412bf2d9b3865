/*
 * Checks what one press of the back key does to the menu scene, and what left control with M does
 * to the money. The fixture builds on PlayMenuWorld, starts the scene with the tutorial off, and
 * feeds key events frame by frame. Most checks compare ShownPanels() with an expected list after a
 * press. Timing matters here, since a key counts on the frame it goes down and not while it is
 * held.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PlayMenuWorld.h"
#include "shell/NotificationFullScreen.h"
#include "shell/NotificationFullScreenClose.h"

namespace {

using play_menu_test::PlayMenuWorld;
using Panels = std::vector<std::string>;

class BackKeyTest : public PlayMenuWorld {
protected:
    // The tutorial flag is cleared after the base set-up, which provides the store, and before the
    // scene starts. With it on, the play menu would open with the nation choice over it and the
    // expected panel lists would differ.
    void SetUp() override {
        PlayMenuWorld::SetUp();
        store->Tutorial = false;
        StartMenuScene();
    }
    // M goes down and up within one frame, so each call is a fresh press. Control is never
    // released here: after a call with true it stays held until the test lets it go.
    void PressWithControl(bool control) {
        Frame([control](engine::Input& in) {
            if (control) in.PressKey(engine::Key::LeftControl);
            in.PressKey(engine::Key::M);
            in.ReleaseKey(engine::Key::M);
        });
    }
};

// Each case opens some panels, then presses back once per entry of afterEachPress and compares the
// panels after each press. The length of that list is therefore also the number of presses.
TEST_F(BackKeyTest, EachPressClosesTheInnermostOpenPanelTheWayItsBackButtonDoes) {
    struct Case {
        const char* name;
        std::function<void()> open;
        std::vector<Panels> afterEachPress;
    };
    const Case cases[] = {
        {"main menu alone: nothing to close", [] {}, {{"MainMenu", "Background"}, {"MainMenu", "Background"}}},
        {"credits over the main menu",
         [this] {
             // The scenery is hidden as the panel opens, so its return in the expected list shows
             // that the press restores it too.
             background->SetActive(false);
             credits->SetActive(true);
         },
         {{"MainMenu", "Background"}, {"MainMenu", "Background"}}},
        {"account with its save confirmation",
         [this] {
             background->SetActive(false);
             account->SetActive(true);
             // Two layers: the first press takes away only the confirmation and leaves the account
             // open with the scenery still hidden. The second closes the account.
             confirmSave->SetActive(true);
         },
         {{"MainMenu", "Account"}, {"MainMenu", "Background"}}},
        {"credits and account both open close together",
         [this] {
             background->SetActive(false);
             credits->SetActive(true);
             account->SetActive(true);
         },
         {{"MainMenu", "Background"}}},
        {"play menu back to the main menu, scenery shown",
         [this] { mainMenu->PlayButton(); },
         {{"MainMenu", "Background"}, {"MainMenu", "Background"}}},
        {"nation choice over the play menu",
         [this] {
             // With the tutorial on, the play button opens the nation choice over the play menu. A
             // single press leaves both and lands on the main menu.
             store->Tutorial = true;
             mainMenu->PlayButton();
         },
         {{"MainMenu", "Background"}}},
        {"level grid, then the region menu, then the play menu",
         [this] {
             mainMenu->PlayButton();
             playMenu->PlayButton();
             regions->Contracts1Button();
         },
         {{"Regions"}, {"PlayMenu"}, {"MainMenu", "Background"}}},
        {"contract preparation with its chooser open closes only the chooser",
         [this] {
             mainMenu->PlayButton();
             playMenu->PlayButton();
             regions->Contracts1Button();
             grid->InitializePreparingScene(1000, {}, 1);
             // The chooser lies on top, so the first press leaves the preparation panel open. The
             // next press goes to the region menu and not back to the level grid.
             prepareChooser->gameObject().SetActive(true);
         },
         {{"Prepare"}, {"Regions"}, {"PlayMenu"}}},
        {"siege preparation with its chooser open closes only the chooser",
         [this] {
             mainMenu->PlayButton();
             playMenu->SiegeButton();
             // The same rule for siege, except that its preparation leads straight back to the
             // play menu.
             siegeChooser->gameObject().SetActive(true);
         },
         {{"Siege"}, {"PlayMenu"}, {"MainMenu", "Background"}}},
        {"nothing open: nothing happens",
         [this] {
             // Even the main menu is hidden, so a press that wrongly opened a panel would turn the
             // empty list into a non-empty one.
             mainMenu->gameObject().SetActive(false);
             background->SetActive(false);
         },
         {{}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to the scene as it opened: the main menu over the scenery.
        for (engine::GameObject* o :
             {credits, account, confirmSave, &playMenu->gameObject(), &nations->gameObject(),
              &explanation->gameObject(), &regions->gameObject(), &grid->gameObject(), &prepare->gameObject(),
              &prepareChooser->gameObject(), &siegePanel->gameObject(), &siegeChooser->gameObject()}) {
            // The cases share one scene, and some end with panels still open, so whatever the last
            // case left is hidden before the next one opens its own.
            o->SetActive(false);
        }
        mainMenu->gameObject().SetActive(true);
        background->SetActive(true);
        // The nation choice case turns this on; left so, the later cases would open the play menu
        // with the choice over it.
        store->Tutorial = false;

        c.open();
        for (size_t press = 0; press < c.afterEachPress.size(); ++press) {
            SCOPED_TRACE("press " + std::to_string(press + 1));
            Back();
            EXPECT_EQ(ShownPanels(), c.afterEachPress[press]);
        }
    }
}

TEST_F(BackKeyTest, AHeldBackKeyActsOnlyOnTheFrameItGoesDown) {
    mainMenu->PlayButton();
    Frame([](engine::Input& in) { in.PressKey(engine::Key::Escape); });
    EXPECT_EQ(ShownPanels(), (Panels{"MainMenu", "Background"}));
    // The play menu is opened again while Escape is still down. If holding the key counted as
    // pressing it, the next frame would close the menu at once.
    mainMenu->PlayButton();
    Frame();  // still held
    EXPECT_EQ(ShownPanels(), (Panels{"PlayMenu"}));
    Frame([](engine::Input& in) { in.ReleaseKey(engine::Key::Escape); });
    // The release came on a frame of its own, so this press is a new one.
    Back();
    EXPECT_EQ(ShownPanels(), (Panels{"MainMenu", "Background"})) << "the next press acts again";
}

TEST_F(BackKeyTest, AMessageOpenFullScreenTakesThePressFirst) {
    engine::GameObject* panel = nullptr;
    // Made after the menu's back key, so the key reaches the menu first in each frame.
    engine.Build([&] {
        engine::GameObject& view = engine.CreateGameObject("FullScreen");
        view.SetTag(NotificationFullScreen::kViewTag);
        panel = &engine.CreateGameObject("Panel", &view);
        // The closing component sits on the tagged view and not on the panel, so hiding the panel
        // does not switch the component off with it.
        view.AddComponent<NotificationFullScreenClose>().Panel = *panel;
    });
    // Two things could now close, the play menu and the message. The first press may take only the
    // message, even though the menu's back key runs earlier in the frame.
    mainMenu->PlayButton();
    panel->SetActive(true);
    Back();
    EXPECT_FALSE(panel->activeSelf()) << "the message closed";
    EXPECT_EQ(ShownPanels(), (Panels{"PlayMenu"})) << "and nothing else on that press";
    Back();
    EXPECT_EQ(ShownPanels(), (Panels{"MainMenu", "Background"}));
}

TEST_F(BackKeyTest, LeftControlAndMAddFiveThousandEachTime) {
    store->PlayerMoney = 1200;
    // Control stays down over all three calls while M is pressed anew each time: 1200 becomes
    // 6200, 11200 and then 16200.
    for (int i = 0; i < 3; ++i) PressWithControl(true);
    EXPECT_EQ(store->PlayerMoney, 1200 + 15000);

    // Control is still held from the loop above and must go up first, or the next call would not
    // be M alone.
    Frame([](engine::Input& in) { in.ReleaseKey(engine::Key::LeftControl); });
    PressWithControl(false);
    EXPECT_EQ(store->PlayerMoney, 1200 + 15000) << "M alone adds nothing";

    // Control goes down on the frame after M: M is not going down then.
    Frame([](engine::Input& in) { in.PressKey(engine::Key::M); });
    // M is already held when control joins it, so both keys are down on this frame, yet the money
    // must not move.
    Frame([](engine::Input& in) { in.PressKey(engine::Key::LeftControl); });
    EXPECT_EQ(store->PlayerMoney, 1200 + 15000) << "only the frame M goes down counts";
    EXPECT_FALSE(ProfileWritten()) << "nothing is saved at that moment";
}

}  // namespace
