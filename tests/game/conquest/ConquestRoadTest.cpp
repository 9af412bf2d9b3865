/*
 * Follows the way from the play menu into conquest and back, checking when the map is loaded,
 * saved and shown. The fixture joins a play menu, a conquest screen and a tutorial to a
 * ConquestWorld, with everything but the menu hidden. The test plants values in the preferences
 * before a load and in memory before a save, so each step has to move them across.
 */
#include <gtest/gtest.h>

#include "ConquestWorld.h"
#include "conquest/CQToutorial.h"
#include "menus/PlayMenuScript.h"

namespace {

using conquest_test::ConquestWorld;

// The play menu's way in and out of conquest, with the map, its screen and its tutorial.
class ConquestRoadTest : public ::testing::Test {
protected:
    ConquestWorld w;
    PlayMenuScript* menu = nullptr;
    CQToutorial* tutorial = nullptr;
    engine::GameObject* screen = nullptr;

    void SetUp() override {
        w.engine.Build([&] {
            menu = &w.engine.CreateGameObject("PlayMenu").AddComponent<PlayMenuScript>();
            screen = &w.engine.CreateGameObject("ConquestUI");
            auto& t = w.engine.CreateGameObject("CQTutorial");
            tutorial = &t.AddComponent<CQToutorial>();
            tutorial->main = &w.engine.CreateGameObject("Text", &t).AddComponent<engine::Label>();
            t.SetActive(false);
            screen->SetActive(false);
        });
        menu->CQMap = w.map->gameObject();
        menu->CQUI = {screen};
        menu->cqtut = tutorial->gameObject();
        // Hidden after the wiring, so that entering conquest has to be what shows it.
        w.map->gameObject().SetActive(false);
    }
};

TEST_F(ConquestRoadTest, ShowingThePlayMenuSavesTheMapAndEnteringLoadsItWithTheTutorial) {
    // Planted in storage only. If the menu saved before the store had reloaded the map, the old
    // power would overwrite it.
    w.engine.prefs().SetInt("power2", 4321);
    w.store->PlayerMoney = 777;
    w.store->SecondPhaseTut = true;
    menu->Initialize();
    EXPECT_EQ(w.t[2]->power, 4321) << "the store reloads the map";
    // The test never set this key, so finding it means that the map was written out.
    EXPECT_TRUE(w.engine.prefs().HasKey("owner8")) << "and the play menu saves it back";

    // Storage changes again behind the loaded map; entering has to load once more and then redraw,
    // or the label would not read 33%.
    w.engine.prefs().SetInt("healtht3", 33);
    menu->CQButton();
    EXPECT_TRUE(w.map->gameObject().activeSelf());
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_FALSE(menu->gameObject().activeSelf());
    EXPECT_EQ(w.t[3]->health, 33);
    EXPECT_EQ(w.t[3]->HEALTHtext->text, "33%");
    EXPECT_EQ(w.money->text, "777$");
    EXPECT_TRUE(ConquestWorld::Shown(*tutorial));
    EXPECT_EQ(tutorial->main->text, CQToutorial::kWelcome);

    w.t[3]->health = 44;
    menu->CloseCQ();
    EXPECT_FALSE(w.map->gameObject().activeSelf());
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_TRUE(menu->gameObject().activeSelf());
    EXPECT_EQ(w.engine.prefs().GetInt("healtht3"), 44);

    // Once the flag is cleared, entering shows no tutorial step.
    w.store->SecondPhaseTut = false;
    // Hidden by hand, so the check below shows that entering did not bring it up again.
    tutorial->gameObject().SetActive(false);
    menu->CQButton();
    EXPECT_FALSE(ConquestWorld::Shown(*tutorial));
    // Two entries but a single step: only the first, made with the flag set, moved the tutorial
    // on.
    EXPECT_EQ(tutorial->nextPhase(), 1);
}

}  // namespace
