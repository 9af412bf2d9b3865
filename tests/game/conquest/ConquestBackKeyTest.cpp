/*
 * Drives the Android back key through a conquest screen with four panels open at once and checks
 * what each press closes. The test wires the play menu and the key handler to the panels of a
 * ConquestWorld, enters conquest, opens the panels, and then sends one Escape tap at a time. The
 * last tap must close the map, bring back the play menu and save.
 */
#include <gtest/gtest.h>

#include "ConquestWorld.h"
#include "menus/PlayMenuScript.h"
#include "shell/AndroidMenuManager.h"
#include "support/KeyFeed.h"

namespace {

using conquest_test::ConquestWorld;

// The back key on the conquest map: each press closes the innermost open panel, and with none
// open it leaves conquest for the play menu.
TEST(ConquestBackKeyTest, EachPressClosesTheInnermostPanelThenLeavesConquest) {
    ConquestWorld w;
    auto& feed = testing_support::KeyFeed::Install(w.engine);
    PlayMenuScript* menu = nullptr;
    AndroidMenuManager* keys = nullptr;
    w.engine.Build([&] {
        menu = &w.engine.CreateGameObject("PlayMenu").AddComponent<PlayMenuScript>();
        keys = &w.engine.CreateGameObject("BackKey").AddComponent<AndroidMenuManager>();
    });
    menu->CQMap = w.map->gameObject();
    keys->PlayMenu = menu->gameObject();
    keys->CQM = w.map;
    keys->MainScreenCQ = w.map->gameObject();
    keys->ResultPanel = w.result->gameObject();
    keys->TerritoryPanel = w.panel->gameObject();
    keys->AttackPanel = w.attack->gameObject();
    keys->DefensePanel = w.defence->gameObject();
    menu->CQButton();
    w.Own(6);
    w.result->gameObject().SetActive(true);
    w.t[0]->InitalizePanel();
    ConquestWorld::Press(*w.panel->ATTACK);
    // The defence panel is opened last, yet the attack panel closes first: the order is fixed and
    // does not follow the order of opening.
    w.defence->gameObject().SetActive(true);
    // Changed only in memory, and after CQButton, which loads the map. The stored 12 checked at
    // the end can therefore only come from the save on leaving.
    w.t[4]->health = 12;

    const auto tap = [&] { feed.Tap(w.engine, engine::Key::Escape); };
    tap();
    EXPECT_FALSE(ConquestWorld::Shown(*w.attack)) << "the attack panel first";
    EXPECT_TRUE(ConquestWorld::Shown(*w.defence));
    tap();
    EXPECT_FALSE(ConquestWorld::Shown(*w.defence));
    EXPECT_TRUE(ConquestWorld::Shown(*w.panel));
    tap();
    EXPECT_FALSE(ConquestWorld::Shown(*w.panel));
    EXPECT_TRUE(ConquestWorld::Shown(*w.result));
    tap();
    EXPECT_FALSE(ConquestWorld::Shown(*w.result));
    EXPECT_TRUE(w.map->gameObject().activeSelf());
    tap();
    EXPECT_FALSE(w.map->gameObject().activeSelf()) << "leaving conquest closes the map";
    EXPECT_TRUE(menu->gameObject().activeSelf());
    EXPECT_EQ(w.engine.prefs().GetInt("healtht4"), 12) << "and saves it";
}

}  // namespace
