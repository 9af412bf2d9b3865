#include <gtest/gtest.h>

#include "ConquestWorld.h"
#include "menus/PlayMenuScript.h"
#include "shell/AndroidMenuManager.h"
#include "support/KeyFeed.h"

namespace {

using conquest_test::ConquestWorld;

// The map wired to the play menu and the back key as the menu scene wires them, entered.
class ConquestBackKeyTest : public ::testing::Test {
protected:
    ConquestWorld w;
    testing_support::KeyFeed* feed = nullptr;
    PlayMenuScript* menu = nullptr;
    AndroidMenuManager* keys = nullptr;

    void SetUp() override {
        feed = &testing_support::KeyFeed::Install(w.engine);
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
    }
    void Back() { feed->Tap(w.engine, engine::Key::Escape); }
};

// The back key on the conquest map: each press closes the innermost open panel, and with none
// open it leaves conquest for the play menu.
TEST_F(ConquestBackKeyTest, EachPressClosesTheInnermostPanelThenLeavesConquest) {
    w.Own(6);
    w.result->gameObject().SetActive(true);
    w.t[0]->InitalizePanel();
    ConquestWorld::Press(*w.panel->ATTACK);
    w.defence->gameObject().SetActive(true);
    w.t[4]->health = 12;

    Back();
    EXPECT_FALSE(ConquestWorld::Shown(*w.attack)) << "the attack panel first";
    EXPECT_TRUE(ConquestWorld::Shown(*w.defence));
    Back();
    EXPECT_FALSE(ConquestWorld::Shown(*w.defence));
    EXPECT_TRUE(ConquestWorld::Shown(*w.panel));
    Back();
    EXPECT_FALSE(ConquestWorld::Shown(*w.panel));
    EXPECT_TRUE(ConquestWorld::Shown(*w.result));
    Back();
    EXPECT_FALSE(ConquestWorld::Shown(*w.result));
    EXPECT_TRUE(w.map->gameObject().activeSelf());
    Back();
    EXPECT_FALSE(w.map->gameObject().activeSelf()) << "leaving conquest closes the map";
    EXPECT_TRUE(menu->gameObject().activeSelf());
    EXPECT_EQ(w.engine.prefs().GetInt("healtht4"), 12) << "and saves it";
}

// Pressed while an attack waits for its result, the key used to leave conquest: the map was hidden
// and its wait stopped, the lost tanks were gone, and the map was saved with the territory at -15 %
// under its old owner. Now the key waits with the blocker and the attack ends as it should.
TEST_F(ConquestBackKeyTest, DuringAnAttacksWaitTheKeyDoesNothingAndTheAttackEndsSettledAndSaved) {
    TankList team = w.Team(3000);  // 12 units against power 25000: -45 health
    w.store->PlayerOwnedTanks = team;
    for (int k = 0; k < 3; ++k) w.store->PlayerOwnedTanks.push_back(w.Record("Spare", 100));
    TerritorryScript& target = w.Set(1, 25000, 30);
    auto& draws = w.Script({1, 0});  // one tank lost; the computer turn strikes nobody
    target.AttackTerritory(team, true);
    ASSERT_EQ(target.health, -15);
    ASSERT_TRUE(w.map->AttackUnderWay());

    // Presses at about 0, 3 and 6.9 s into the wait.
    for (float wait : {0.f, 3.f, 3.9f}) {
        w.Run(wait);
        Back();
        EXPECT_TRUE(w.map->gameObject().activeSelf()) << "still on the map";
        EXPECT_FALSE(menu->gameObject().activeSelf());
        EXPECT_TRUE(w.block->activeSelf());
        EXPECT_FALSE(ConquestWorld::Shown(*w.result));
    }
    w.Run(0.2f);
    ASSERT_TRUE(ConquestWorld::Shown(*w.result)) << "the result shows at 7 s";
    EXPECT_FALSE(w.block->activeSelf());
    EXPECT_FALSE(w.map->AttackUnderWay());
    EXPECT_EQ(draws.remaining(), 0u) << "the computer nations moved";
    EXPECT_EQ(ConquestWorld::Text(w.result->HPDamage), "-45");
    EXPECT_EQ(ConquestWorld::Text(w.result->TanksLost), "1");
    EXPECT_EQ(target.owner, "YOU");
    EXPECT_EQ(target.health, 70);
    EXPECT_EQ(w.store->PlayerOwnedTanks.size(), 5u);
    EXPECT_EQ(w.engine.prefs().GetString("owner1"), "YOU");
    EXPECT_EQ(w.engine.prefs().GetInt("healtht1"), 70);

    // Then the key works as before: the result panel, then conquest.
    Back();
    EXPECT_FALSE(ConquestWorld::Shown(*w.result));
    EXPECT_TRUE(w.map->gameObject().activeSelf());
    Back();
    EXPECT_FALSE(w.map->gameObject().activeSelf());
    EXPECT_EQ(w.engine.prefs().GetInt("healtht1"), 70);
    EXPECT_EQ(w.engine.prefs().GetString("owner1"), "YOU");
}

}  // namespace
