// The garage as the menu scene assembles it: the play menu's garage card fills it, its panels
// open from the tank panel and refresh each other, the back key steps out of them innermost
// first, and a sale is asked about and cannot be tapped by accident.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "data/Catalogue.h"
#include "data/Storage.h"
#include "garage/TankPanelScript.h"
#include "garage/UpgradePanel.h"
#include "platform/Input.h"
#include "scenes/GameContent.h"
#include "shell/SceneTable.h"
#include "support/KeyFeed.h"
#include "support/SceneLookups.h"
#include "support/TestEngine.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/RectTransform.h"
#include "ui/UiInput.h"

namespace {

class GarageSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        keys = &testing_support::KeyFeed::Install(engine);
        content.Register(engine);
        engine.scenes().LoadScene(SceneTable::Index(SceneId::Menu));
        engine.RunFrames(3);
        store = Storage::instance;
        ASSERT_NE(store, nullptr);
        store->Tutorial = false;
        store->PlayerMoney = 10'000;
        for (const char* kind : {"T-50", "KV-1", "M6", "Tiger II"}) {
            store->PlayerOwnedTanks.push_back(
                Catalogue::MakeTank(*store->catalogue->FindKind(kind), engine.templates()));
        }
        Tap("Canvas/MainMenu/Play");
        engine.RunFor(0.5f);
        Tap("Canvas/PlayMenu/Cards/Garage");
    }
    bool Shown(const std::string& path) { return engine.Find(path) != nullptr; }
    std::string Text(const std::string& path) { return testing_support::LabelText(engine, path); }
    void Tap(const std::string& path) {
        testing_support::ClickButton(engine, path);
        if (HasFatalFailure()) return;
        engine.RunFrames(1);
    }
    void Back() { keys->Tap(engine, engine::Key::Escape); }
    engine::Button* ButtonAt(const std::string& path) {
        engine::GameObject* o = engine.Find(path);
        return o ? o->GetComponent<engine::Button>() : nullptr;
    }
    static engine::RectF RectOf(const engine::Component& c) { return c.GetComponent<engine::RectTransform>()->rect(); }
    static bool Overlap(engine::RectF a, engine::RectF b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    }
    static engine::Vec2 Centre(engine::RectF r) { return {r.x + r.w / 2, r.y + r.h / 2}; }
    // A finger's tap at a canvas point, down and up within one frame, through the engine's input.
    void TapAt(engine::Vec2 p) {
        keys->Frame(engine, [p](engine::Input& in) {
            in.PointerDown(p);
            in.PointerUp(p);
        });
        engine.RunFrames(1);
    }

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

// Every row's "now → after" stays on one line, even for the largest stats a profile holds, and a
// row's "no gain" note never runs into it.
TEST_F(GarageSceneTest, TheUpgradeRowsPreviewOnOneLineBesideTheirNote) {
    Tank& tank = *store->PlayerOwnedTanks[1];
    tank.Health = 1'000'000;
    tank.Damage = 1'000'000;
    tank.Penetration = 999'999;
    tank.Precision = 999'999;
    tank.ReloadTime = 999.99f;
    tank.Armor = 49;  // gains nothing: its note shows
    Tap("Canvas/Garage/Slot2");
    Tap("Canvas/TankPanel/Upgrade");
    engine.RunFor(0.5f);
    for (const char* row : {"HEALTH", "ARMOR", "DAMAGE", "PRECISION", "PENETRATION", "RELOAD TIME"}) {
        SCOPED_TRACE(row);
        const std::string at = std::string("Canvas/UpgradePanel/Frame/") + row;
        ASSERT_NE(engine.Find(at + "/Values"), nullptr);
        const auto* values = engine.Find(at + "/Values")->GetComponent<engine::Label>();
        const engine::GameObject* noteObject = engine.Find(at + "/Note");
        const auto* note = noteObject ? noteObject->GetComponent<engine::Label>() : nullptr;
        ASSERT_FALSE(values->text.empty());
        EXPECT_EQ(values->lineCount(), 1u) << values->text;
        EXPECT_GE(values->shownFontSize(), 28) << "still readable";
        if (!note || note->text.empty()) continue;
        EXPECT_EQ(note->lineCount(), 1u);
        EXPECT_LT(values->LineRect(0).x + values->LineRect(0).w, note->LineRect(0).x) << "the note stands apart";
    }
    EXPECT_EQ(Text("Canvas/UpgradePanel/Frame/HEALTH/Values"), "1000000 \u2192 1050000");
    EXPECT_EQ(Text("Canvas/UpgradePanel/Frame/ARMOR/Note"), UpgradePanel::kNoGain);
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

// SELL asks first, naming the tank and what it brings; NO and the back key keep the tank and the
// money, and only YES sells.
TEST_F(GarageSceneTest, SellAsksFirstAndOnlyYesSells) {
    Tap("Canvas/Garage/Slot1");
    ASSERT_EQ(Text("Canvas/TankPanel/Name"), "T-50");
    const std::string price = Text("Canvas/TankPanel/SellInfo/Price");
    const TankList owned = store->PlayerOwnedTanks;
    struct Case {
        const char* name;
        std::function<void()> answer;
    };
    const Case keeps[] = {
        {"no", [this] { Tap("Canvas/SellQuestion/Frame/No"); }},
        {"the back key", [this] { Back(); }},
    };
    for (const Case& c : keeps) {
        SCOPED_TRACE(c.name);
        Tap("Canvas/TankPanel/Sell");
        ASSERT_TRUE(Shown("Canvas/SellQuestion"));
        EXPECT_EQ(Text("Canvas/SellQuestion/Frame/Question"), "Sell T-50 for " + price + "$?");
        EXPECT_EQ(Text("Canvas/SellQuestion/Frame/Title"), "SELL TANK");
        EXPECT_EQ(store->PlayerOwnedTanks, owned) << "asking sells nothing";
        c.answer();
        EXPECT_FALSE(Shown("Canvas/SellQuestion"));
        EXPECT_TRUE(Shown("Canvas/TankPanel")) << "only the question closes";
        EXPECT_EQ(store->PlayerOwnedTanks, owned);
        EXPECT_EQ(store->PlayerMoney, 10'000);
    }

    Tap("Canvas/TankPanel/Sell");
    EXPECT_FALSE(ButtonAt("Canvas/SellQuestion/Frame/Yes")->Click())
        << "YES waits for the question to settle, so a quick second tap cannot answer it";
    engine.RunFor(0.5f);
    Tap("Canvas/SellQuestion/Frame/Yes");
    EXPECT_FALSE(Shown("Canvas/SellQuestion"));
    EXPECT_FALSE(Shown("Canvas/TankPanel"));
    EXPECT_EQ(store->PlayerOwnedTanks, (TankList{owned.begin() + 1, owned.end()}));
    EXPECT_EQ(store->PlayerMoney, 10'000 + std::stoi(price));
    EXPECT_EQ(Text("Canvas/Garage/Count"), "Tanks in garage: 3/24");
}

// Buying a perk, closing a panel: the player taps where the panel's button was, then taps again.
// No button of a panel that opens over the tank panel lies over SELL, and the buttons that close
// such a panel lie over none of the tank panel's buttons, so neither the closing tap nor the next
// ones can sell, or do anything, underneath.
TEST_F(GarageSceneTest, NoButtonOfAPanelOverTheTankPanelLiesOverSell) {
    store->SummerLevelStats[5].unlocked = true;
    store->PlayerMoney = 100'000;
    engine::UiInput::Ensure(engine);  // taps below go through the engine's input, as the game's do
    Tap("Canvas/Garage/Slot1");
    const engine::RectF sell = RectOf(*ButtonAt("Canvas/TankPanel/Sell"));
    std::vector<engine::Button*> tankButtons;
    for (engine::Button* b : engine.Find("Canvas/TankPanel")->GetComponentsInChildren<engine::Button>()) {
        tankButtons.push_back(b);
    }
    ASSERT_GE(tankButtons.size(), 7u);

    struct Case {
        const char* panel;
        const char* opener;
        // Picked before the closing button is tapped (a perk to buy), or nothing.
        const char* select;
        std::vector<const char*> closing;
    };
    const Case cases[] = {
        {"Canvas/UpgradePanel", "Canvas/TankPanel/Upgrade", nullptr, {"Close"}},
        {"Canvas/ActivePerkPanel", "Canvas/TankPanel/Active1", "field_repair", {"Buy", "Close"}},
        {"Canvas/ActivePerkPanel", "Canvas/TankPanel/Active1", "field_repair", {"Sell"}},
        {"Canvas/PassivePerkPanel", "Canvas/TankPanel/Passive", "faster_reload", {"Buy", "Close"}},
        {"Canvas/PassivePerkPanel", "Canvas/TankPanel/Passive", "faster_reload", {"Sell"}},
        {"Canvas/SellQuestion", "Canvas/TankPanel/Sell", nullptr, {"No"}},
    };
    for (const Case& c : cases) {
        for (const char* closing : c.closing) {
            SCOPED_TRACE(std::string(c.panel) + " " + closing);
            const TankList owned = store->PlayerOwnedTanks;
            Tap(c.opener);
            ASSERT_TRUE(Shown(c.panel));
            engine.RunFor(0.5f);  // slid into place
            for (engine::Button* b : engine.Find(c.panel)->GetComponentsInChildren<engine::Button>()) {
                EXPECT_FALSE(Overlap(RectOf(*b), sell)) << b->gameObject().name() << " lies over SELL";
            }
            if (c.select) Tap(std::string(c.panel) + "/Frame/" + c.select);
            engine::Button* close = ButtonAt(std::string(c.panel) + "/Frame/" + closing);
            ASSERT_NE(close, nullptr);
            ASSERT_TRUE(close->interactable);
            const engine::RectF at = RectOf(*close);
            // The question's answers may lie over the perk slots: a second tap there opens a perk
            // panel, which sells nothing.
            const bool question = std::string(c.panel) == "Canvas/SellQuestion";
            if (!question) {
                for (engine::Button* b : tankButtons) {
                    EXPECT_FALSE(Overlap(at, RectOf(*b))) << closing << " lies over " << b->gameObject().name();
                }
            }
            // The closing tap, then two more where the button was.
            for (int tap = 0; tap < (question ? 1 : 3); ++tap) TapAt(Centre(at));
            EXPECT_FALSE(Shown(c.panel));
            EXPECT_TRUE(Shown("Canvas/TankPanel"));
            EXPECT_FALSE(Shown("Canvas/SellQuestion")) << "no sale is even asked about";
            EXPECT_EQ(store->PlayerOwnedTanks.size(), owned.size());
        }
    }
}

}  // namespace
