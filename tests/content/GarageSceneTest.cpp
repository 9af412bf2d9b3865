// The garage as the menu scene assembles it: the play menu's garage card fills it, its panels
// open from the tank panel and refresh each other, and the back key steps out of them innermost
// first.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Engine.h"
#include "data/Catalogue.h"
#include "data/Storage.h"
#include "garage/TankPanelScript.h"
#include "platform/Input.h"
#include "scenes/GameContent.h"
#include "shell/SceneTable.h"
#include "support/KeyFeed.h"
#include "support/TestEngine.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace {

// Each test starts inside the garage, opened by its card, with four tanks in known slots and
// 10,000 to spend. The tests read labels through Text and compare them with the store, so a panel
// that changes the data without refreshing the others is caught.
class GarageSceneTest : public ::testing::Test {
protected:
    // The store is filled before the garage card is tapped, because the garage shows what it finds
    // on opening. With Tutorial off, the road from Play to the cards has no nation choice to get
    // through.
    void SetUp() override {
        keys = &testing_support::KeyFeed::Install(engine);
        content.Register(engine);
        engine.scenes().LoadScene(SceneTable::Index(SceneId::Menu));
        engine.RunFrames(3);
        store = Storage::instance;
        ASSERT_NE(store, nullptr);
        store->Tutorial = false;
        store->PlayerMoney = 10'000;
        // The order decides the slots: T-50 is in Slot1, KV-1 in Slot2, M6 in Slot3 and Tiger II
        // in Slot4.
        for (const char* kind : {"T-50", "KV-1", "M6", "Tiger II"}) {
            store->PlayerOwnedTanks.push_back(
                Catalogue::MakeTank(*store->catalogue->FindKind(kind), engine.templates()));
        }
        Tap("Canvas/MainMenu/Play");
        engine.RunFor(0.5f);
        Tap("Canvas/PlayMenu/Cards/Garage");
    }
    bool Shown(const std::string& path) { return engine.Find(path) != nullptr; }
    std::string Text(const std::string& path) {
        engine::GameObject* o = engine.Find(path);
        // A hidden label gives a text that names its path, so a failed comparison says which
        // object was missing instead of crashing on a null pointer. The object found must carry a
        // Label.
        return o ? o->GetComponent<engine::Label>()->text : "<not shown: " + path + ">";
    }
    void Tap(const std::string& path) {
        engine::GameObject* o = engine.Find(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->GetComponent<engine::Button>()->Click()) << path;
        engine.RunFrames(1);
    }
    void Back() { keys->Tap(engine, engine::Key::Escape); }

    // Declared before the engine so that it is destroyed after it.
    content::GameContent content = content::LoadGameContent();
    engine::Engine engine{testing_support::QuietOptions("garage-scene")};
    testing_support::KeyFeed* keys = nullptr;
    Storage* store = nullptr;
};

TEST_F(GarageSceneTest, TheGarageCardOpensTheGarageFilledFromTheStore) {
    ASSERT_TRUE(Shown("Canvas/Garage"));
    EXPECT_FALSE(Shown("Canvas/PlayMenu"));
    EXPECT_EQ(Text("Canvas/Garage/Count"), "Tanks in garage: 4/24");
    EXPECT_EQ(Text("Canvas/Garage/Money"), "10000$");
    EXPECT_EQ(Text("Canvas/Garage/Slot4/Text"), "Tiger II");
    // Slot4 shows index 3 of the owned tanks. The model below the slot is found by its template's
    // name, which ties the picture to that very tank.
    const engine::Template* model = store->PlayerOwnedTanks[3]->model;
    ASSERT_NE(model, nullptr) << "every kind has its display model";
    EXPECT_TRUE(Shown("Canvas/Garage/Slot4/Model/" + model->name()));
    EXPECT_TRUE(engine.Find("Canvas/Garage/Shop")->GetComponent<engine::Button>()->interactable);
    EXPECT_TRUE(engine.Find("Canvas/Garage/Slot5")->GetComponent<engine::Button>()->interactable)
        << "an empty slot leads to the shop";
    EXPECT_EQ(engine.Find("Canvas/Garage/Slot5/Buy")->GetComponent<engine::Label>()->color,
              engine.Find("Canvas/Garage/Shop/Text")->GetComponent<engine::Label>()->color)
        << "so its label reads like the live shop button's, not greyed";

    // The garage has two ways out, Play to the play menu and Menu to the main menu. It is opened
    // again in between to try both.
    Tap("Canvas/Garage/Play");
    EXPECT_TRUE(Shown("Canvas/PlayMenu"));
    EXPECT_FALSE(Shown("Canvas/Garage"));
    Tap("Canvas/PlayMenu/Cards/Garage");
    Tap("Canvas/Garage/Menu");
    EXPECT_TRUE(Shown("Canvas/MainMenu"));
    EXPECT_FALSE(Shown("Canvas/Garage"));
}

// Builds up garage, tank panel and one panel on top, then takes them down with the back key. After
// each press the screen beneath must still be there, which shows that one press closes one level.
TEST_F(GarageSceneTest, PanelsOpenFromTheTankPanelAndTheBackKeyClosesTheInnermostFirst) {
    Tap("Canvas/Garage/Slot2");
    ASSERT_TRUE(Shown("Canvas/TankPanel"));
    EXPECT_EQ(Text("Canvas/TankPanel/Name"), "KV-1");

    Tap("Canvas/TankPanel/Upgrade");
    ASSERT_TRUE(Shown("Canvas/UpgradePanel"));
    // The panel slides in, so the button is tapped only when it has arrived.
    engine.RunFor(0.5f);  // slid in
    Tap("Canvas/UpgradePanel/Frame/ARMOR/Upgrade");
    // One armour upgrade costs 400 of the 10,000. The tank panel under the upgrade panel must show
    // the new armour at once, without being opened again.
    EXPECT_EQ(store->PlayerMoney, 9600);
    EXPECT_EQ(Text("Canvas/TankPanel/Stats/Armor/Value"), "57");
    Back();
    EXPECT_FALSE(Shown("Canvas/UpgradePanel")) << "only the upgrade panel closes";
    EXPECT_TRUE(Shown("Canvas/TankPanel"));

    for (const char* slot : {"Canvas/TankPanel/Active1", "Canvas/TankPanel/Active2", "Canvas/TankPanel/Passive"}) {
        SCOPED_TRACE(slot);
        Tap(slot);
        // The two active slots share one panel, while the passive slot has its own.
        const std::string panel =
            std::string(slot).ends_with("Passive") ? "Canvas/PassivePerkPanel" : "Canvas/ActivePerkPanel";
        ASSERT_TRUE(Shown(panel));
        // No perk has been picked yet, so there is no price to show.
        EXPECT_EQ(Text(panel + "/Frame/Cost"), "0");
        Back();
        EXPECT_FALSE(Shown(panel));
        EXPECT_TRUE(Shown("Canvas/TankPanel"));
    }

    Back();
    EXPECT_FALSE(Shown("Canvas/TankPanel"));
    EXPECT_TRUE(Shown("Canvas/Garage"));
    Back();
    EXPECT_FALSE(Shown("Canvas/Garage"));
    EXPECT_TRUE(Shown("Canvas/PlayMenu"));
}

TEST_F(GarageSceneTest, ABuyInThePerkPanelShowsOnTheTankPanelAndInTheMoney) {
    // Levels count from 1 and this list from 0, so index 5 is the sixth summer level.
    store->SummerLevelStats[5].unlocked = true;
    Tap("Canvas/Garage/Slot1");
    // Opened from the second slot, yet the checks below expect the perk in perk1, with the second
    // slot still reading as empty. The buy doesn't go to the slot that was tapped.
    Tap("Canvas/TankPanel/Active2");
    engine.RunFor(0.5f);
    Tap("Canvas/ActivePerkPanel/Frame/field_repair");
    EXPECT_EQ(Text("Canvas/ActivePerkPanel/Frame/Description/Text"), "Allow to repair your tank on battlefield");
    Tap("Canvas/ActivePerkPanel/Frame/Buy");
    // A buy closes the panel by itself, with no back key needed.
    EXPECT_FALSE(Shown("Canvas/ActivePerkPanel"));
    EXPECT_EQ(store->PlayerOwnedTanks[0]->perk1, "field_repair");
    EXPECT_EQ(Text("Canvas/TankPanel/Active1/PerkName"), "Field Repair");
    // Once a perk fills the slot, its name stands in PerkName and the text for an empty slot is
    // blanked.
    EXPECT_EQ(Text("Canvas/TankPanel/Active1/Text"), "");
    EXPECT_EQ(Text("Canvas/TankPanel/Active2/Text"), "NO ACTIVE PERK");
    // 10,000 less the perk's 5,500. The garage's own label is read, so it must refresh although
    // the buy was made two panels above it.
    EXPECT_EQ(Text("Canvas/Garage/Money"), "4500$");
}

}  // namespace
