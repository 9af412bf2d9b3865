// The buy sound on the menu scene as the game assembles it: every purchase paid with the game's
// money plays it once through the interface's audio; a refused purchase, and a sale, play none.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "conquest/CQDefensePanel.h"
#include "conquest/ConquestManager.h"
#include "conquest/TerritorryScript.h"
#include "data/Catalogue.h"
#include "data/Storage.h"
#include "game/shell/AudioShellFixture.h"
#include "garage/UpgradePanel.h"
#include "scenes/GameContent.h"
#include "shell/SceneTable.h"
#include "ui/Button.h"

namespace {

// Boots the menu scene on the silent audio fixture and drives it by tapping buttons through their
// object paths, with simulated time run after each tap. SetUp stocks the store and opens the play
// menu; the test then walks from panel to panel, comparing the money and the recorded clips around
// each purchase. The helpers and the engine are public because the table's lambdas reach them
// through a plain BuySoundTest reference, which protected access would not allow.
class BuySoundTest : public AudioShellTest {
public:
    using AudioShellTest::engine;

    // The base check for a leftover AudioManager must run before the scene loads. Content is
    // registered ahead of the load, and the store is looked up only after a few frames.
    void SetUp() override {
        AudioShellTest::SetUp();
        content.Register(engine);
        engine.scenes().LoadScene(SceneTable::Index(SceneId::Menu));
        engine.RunFrames(3);
        store = Storage::instance;
        ASSERT_NE(store, nullptr);
        store->Tutorial = false;
        for (int i = 0; i < 6; ++i) {
            store->PlayerOwnedTanks.push_back(
                Catalogue::MakeTank(*store->catalogue->FindKind("T-50"), engine.templates()));
        }
        // Every perk of the panels on sale.
        for (Contract& c : store->SummerLevelStats) c.unlocked = true;
        Press("Canvas/MainMenu/Play");
        engine.RunFor(0.5f);
    }
    // A tap on a button; false when it is missing or does not react.
    bool Press(const std::string& path) {
        // The path has to name an object carrying a Button; only a missing object is turned into
        // false. Time advances even when the press fails.
        engine::GameObject* o = engine.Find(path);
        const bool reacted = o && o->GetComponent<engine::Button>()->Click();
        engine.RunFor(0.5f);  // panels slide in
        return reacted;
    }
    // For steps that must work. The assertion leaves only this function, so after a failure the
    // calling case still runs its remaining steps.
    void Open(const std::string& path) { ASSERT_TRUE(Press(path)) << path; }
    // Counts by clip name, so other sounds made on the way to a purchase do not matter.
    long BuySounds() const {
        return std::count_if(started.begin(), started.end(), [](const Started& s) { return s.clip == "buy"; });
    }
    TerritorryScript& Territory(int i) {
        return *engine.FindObjectOfType<ConquestManager>()->territories[static_cast<size_t>(i)];
    }

    content::GameContent content = content::LoadGameContent();
    Storage* store = nullptr;
};

// The cases share one engine and one store and run in table order: each starts on the screen, and
// with the tanks and perks, that the one before left behind. Moving or removing a case can break
// those after it.
TEST_F(BuySoundTest, EveryPurchaseMadePlaysTheBuySoundOnceAndNoRefusedOneDoes) {
    struct Purchase {
        const char* what;
        // Leads to the purchase; what it does last is the press that buys (or is refused).
        std::function<void(BuySoundTest&)> press;
        bool bought;
        // Cases that leave this out get 200,000, so a refusal there has a cause other than money.
        int32_t money = 200'000;
    };
    const Purchase purchases[] = {
        {"a territory repair",
         [](BuySoundTest& t) {
             t.Open("Canvas/PlayMenu/Cards/Conquest");
             t.Territory(1).owner = "YOU";
             t.Territory(1).health = 50;
             t.Territory(1).InitalizePanel();
             t.Open("MainScreenCQ/TerritoryPanel/Frame/Defend");
             t.Press("MainScreenCQ/DefensePanel/Frame/Repair");
         },
         true},
        {"a territory repair at full health",
         [](BuySoundTest& t) {
             t.Territory(1).health = 100;
             t.Territory(1).InitalizePanel();
             t.Open("MainScreenCQ/TerritoryPanel/Frame/Defend");
             t.Press("MainScreenCQ/DefensePanel/Frame/Repair");
             // Calls the panel directly as well, so the refusal is also checked without the button
             // in the way.
             t.engine.FindObjectOfType<CQDefensePanel>()->Repair();
             t.Open("MainScreenCQ/Close");
         },
         false},
        {"a shop tank",
         [](BuySoundTest& t) {
             t.Open("Canvas/PlayMenu/Cards/Shop");
             t.Open("Canvas/Shop/List/Viewport/USSR/T-50");
             t.Open("Canvas/Shop/Buy");
             t.Press("Canvas/BuyQuestion/Frame/Yes");
         },
         true},
        {"a shop tank with the garage full",
         [](BuySoundTest& t) {
             while (t.store->PlayerOwnedTanks.size() < 24)
                 t.store->PlayerOwnedTanks.push_back(t.store->PlayerOwnedTanks[0]);
             t.Press("Canvas/Shop/Buy");
             // Drops the copies again; otherwise the next case could be refused for a full garage
             // instead of for its 100 money.
             t.store->PlayerOwnedTanks.resize(7);
         },
         false},
        {"a shop tank beyond the money",
         [](BuySoundTest& t) {
             t.Open("Canvas/Shop/List/Viewport/USSR/T-50");
             t.Press("Canvas/Shop/Buy");
         },
         false, 100},
        {"an upgrade step",
         [](BuySoundTest& t) {
             t.Open("Canvas/Shop/Back");
             t.Open("Canvas/Garage/Slot1");
             t.Open("Canvas/TankPanel/Upgrade");
             t.Press("Canvas/UpgradePanel/Frame/HEALTH/Upgrade");
         },
         true},
        {"an upgrade step past the last level",
         [](BuySoundTest& t) {
             t.store->PlayerOwnedTanks[0]->h_upgrade_level = 5;
             UpgradePanel& panel = *t.engine.FindObjectOfType<UpgradePanel>();
             panel.Iniialize();
             t.Press("Canvas/UpgradePanel/Frame/HEALTH/Upgrade");
             // Goes past the button, as with the repair above.
             panel.UpgradeHealth();
         },
         false},
        {"an active perk",
         [](BuySoundTest& t) {
             t.Open("Canvas/UpgradePanel/Frame/Close");
             t.Open("Canvas/TankPanel/Active1");
             t.Open("Canvas/ActivePerkPanel/Frame/field_repair");
             t.Press("Canvas/ActivePerkPanel/Frame/Buy");
         },
         true},
        {"selling the active perk back",
         [](BuySoundTest& t) {
             // Sells the perk bought in the previous case.
             t.Open("Canvas/TankPanel/Active1");
             t.Open("Canvas/ActivePerkPanel/Frame/field_repair");
             t.Press("Canvas/ActivePerkPanel/Frame/Sell");
         },
         false},
        {"a passive perk",
         [](BuySoundTest& t) {
             t.Open("Canvas/TankPanel/Passive");
             t.Open("Canvas/PassivePerkPanel/Frame/faster_reload");
             t.Press("Canvas/PassivePerkPanel/Frame/Buy");
         },
         true},
        {"a second passive perk on a taken slot",
         [](BuySoundTest& t) {
             // The slot is taken by faster_reload from the case before.
             t.Open("Canvas/TankPanel/Passive");
             t.Open("Canvas/PassivePerkPanel/Frame/faster_repair");
             t.Press("Canvas/PassivePerkPanel/Frame/Buy");
             t.Open("Canvas/PassivePerkPanel/Frame/Close");
         },
         false},
    };
    for (const Purchase& p : purchases) {
        SCOPED_TRACE(p.what);
        store->PlayerMoney = p.money;
        const int32_t before = store->PlayerMoney;
        // Cleared for each case, so a buy sound from an earlier one is not counted again.
        started.clear();
        p.press(*this);
        // Only the direction is checked, not the price: from 200,000 any lower sum counts as
        // bought, while an unchanged or higher one, as after a sale, does not.
        EXPECT_EQ(store->PlayerMoney < before, p.bought) << "the purchase was " << (p.bought ? "" : "not ") << "made";
        EXPECT_EQ(BuySounds(), p.bought ? 1 : 0);
    }
}

}  // namespace
