// The shop as the menu scene assembles it: every catalogue tank on sale has its preview, the
// garage and the play menu open it, a buy shows in the garage, and the back key leaves it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "conquest/ConquestManager.h"
#include "conquest/TerritorryScript.h"
#include "core/Engine.h"
#include "data/Catalogue.h"
#include "data/Names.h"
#include "data/Storage.h"
#include "menus/CSBs.h"
#include "platform/Input.h"
#include "platform/Prefs.h"
#include "scenes/GameContent.h"
#include "shell/SceneTable.h"
#include "shop/ShopScript.h"
#include "support/KeyFeed.h"
#include "support/SceneLookups.h"
#include "support/TestEngine.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace {

// Buys, sells and looks at tanks through the shop, garage, conquest and siege panels of the menu
// scene, and compares the label texts with the records in the store. The fixture loads the scene,
// ends the tutorial, sets the money to 6000 and stops on the play menu, where the scene tests
// begin. Labels carry display names, while paths, records and saved values use the stored ones.
// One test needs no scene and checks the catalogue's sale lists against the preview keys.
class ShopSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        keys = &testing_support::KeyFeed::Install(engine);
        content.Register(engine);
        engine.scenes().LoadScene(SceneTable::Index(SceneId::Menu));
        engine.RunFrames(3);
        store = Storage::instance;
        ASSERT_NE(store, nullptr);
        // Set before Play is tapped, so that the play menu opens on its cards and not on the
        // nation choice.
        store->Tutorial = false;
        // Enough for one T-50 and not for two: 6000 - 5150 leaves 850.
        store->PlayerMoney = 6000;
        Tap("Canvas/MainMenu/Play");
        engine.RunFor(0.5f);
    }
    bool Shown(const std::string& path) { return engine.Find(path) != nullptr; }
    std::string Text(const std::string& path) { return testing_support::LabelText(engine, path); }
    void Tap(const std::string& path) {
        testing_support::ClickButton(engine, path);
        // A failed click ends the helper without running a frame. The caller still goes on to its
        // next line.
        if (HasFatalFailure()) return;
        engine.RunFrames(1);
    }
    void Back() { keys->Tap(engine, engine::Key::Escape); }

    content::GameContent content = content::LoadGameContent();
    engine::Engine engine{testing_support::QuietOptions("shop-scene")};
    testing_support::KeyFeed* keys = nullptr;
    // Not owned; the scene's store, taken once the menu has been loaded.
    Storage* store = nullptr;
};

// Proves a one-to-one match in two halves: each name on sale has a key that no other name has
// used, and the number of names equals the number of keys, so no key is left over.
TEST(ShopPreviewTest, EveryTankOnSaleHasAPreviewKeyAndEveryKeyATankOnSale) {
    const content::GameContent content = content::LoadGameContent();
    const CatalogueShop& shop = content.catalogue->shop;
    size_t onSale = 0;
    std::vector<bool> used(ShopScript::kModelCount, false);
    for (const auto* list : {&shop.USSR, &shop.GERMANY, &shop.USA}) {
        for (const std::string& name : *list) {
            const std::optional<size_t> key = ShopScript::ModelIndex(name);
            // Must be fatal, since the key is dereferenced on the next line.
            ASSERT_TRUE(key) << "\"" << name << "\" has no preview key";
            EXPECT_FALSE(used[*key]) << "\"" << name << "\" is on sale twice";
            used[*key] = true;
            ++onSale;
        }
    }
    EXPECT_EQ(onSale, ShopScript::kModelCount);
}

TEST_F(ShopSceneTest, EveryPreviewIsTheBattlesArtOfItsKind) {
    Tap("Canvas/PlayMenu/Cards/Shop");
    ASSERT_TRUE(Shown("Canvas/Shop"));
    const ShopScript* shop = engine.Find("Canvas/Shop")->GetComponent<ShopScript>();
    // The model at k belongs to the key at k, so a change of order in one list alone would fail
    // here.
    for (size_t k = 0; k < ShopScript::kModelCount; ++k) {
        const TankKind* kind = store->catalogue->FindKind(ShopScript::kModelKeys[k]);
        ASSERT_NE(kind, nullptr) << ShopScript::kModelKeys[k];
        ASSERT_TRUE(shop->models[k]) << ShopScript::kModelKeys[k];
        EXPECT_EQ(shop->models[k]->name(), kind->model);
    }
}

TEST_F(ShopSceneTest, ATankBoughtFromThePlayMenusShopShowsInTheGarageAndTheBackKeyLeadsThere) {
    Tap("Canvas/PlayMenu/Cards/Shop");
    ASSERT_TRUE(Shown("Canvas/Shop"));
    EXPECT_FALSE(Shown("Canvas/PlayMenu"));
    EXPECT_EQ(Text("Canvas/Shop/Money"), "6000$");
    // Nothing is chosen yet, so there is nothing to buy; choosing the T-50 below makes the button
    // work.
    EXPECT_FALSE(engine.Find("Canvas/Shop/Buy")->GetComponent<engine::Button>()->interactable);
    engine.RunFrames(1);
    EXPECT_TRUE(Shown("Canvas/Shop/Stage/Hint")) << "nothing chosen yet";
    Tap("Canvas/Shop/List/Viewport/USSR/T-50");
    EXPECT_EQ(Text("Canvas/Shop/PriceInfo/Name"), "T-50");
    EXPECT_FALSE(Shown("Canvas/Shop/Stage/Hint"));
    EXPECT_EQ(Text("Canvas/Shop/PriceInfo/Price"), "5150");
    Tap("Canvas/Shop/Buy");
    engine.RunFor(0.5f);  // the question slides in
    Tap("Canvas/BuyQuestion/Frame/Yes");
    // 6000 - 5150 = 850. The money goes only after the question is answered yes.
    EXPECT_EQ(store->PlayerMoney, 850);
    EXPECT_EQ(Text("Canvas/Shop/Money"), "850$");

    Tap("Canvas/Shop/Germany");
    EXPECT_FALSE(Shown("Canvas/Shop/List/Viewport/USSR"));
    // This tank can be looked at without the territory it needs; the lock label then says what is
    // missing.
    Tap("Canvas/Shop/List/Viewport/GERMANY/Panzer_IVH");
    EXPECT_EQ(Text("Canvas/Shop/TierLock"), "You need to own TIER 2 GERMANY Territory to be able to buy thi tank");

    // The shop was opened from the play menu, yet the back key leads to the garage, where the new
    // tank can be seen.
    Back();
    EXPECT_FALSE(Shown("Canvas/Shop"));
    ASSERT_TRUE(Shown("Canvas/Garage"));
    EXPECT_EQ(Text("Canvas/Garage/Slot1/Text"), "T-50");
    EXPECT_EQ(Text("Canvas/Garage/Count"), "Tanks in garage: 1/24");

    // An empty slot opens the shop again; its back button returns.
    Tap("Canvas/Garage/Slot2");
    ASSERT_TRUE(Shown("Canvas/Shop"));
    EXPECT_FALSE(Shown("Canvas/Garage"));
    Tap("Canvas/Shop/Back");
    EXPECT_TRUE(Shown("Canvas/Garage"));
    Tap("Canvas/Garage/Shop");
    EXPECT_TRUE(Shown("Canvas/Shop"));
}

// The t-34-85 of the shop's list is the ordinary one: its ordinary price, and once bought a tank
// that can go to conquest and be sold, beside the premium one of the first run, which can do neither.
TEST_F(ShopSceneTest, AT3485BoughtInTheShopIsAnOrdinaryTankThatConquestTakesAndTheGarageSells) {
    engine.prefs().SetString("owner2", "YOU");  // the USSR's tier-2 territory: its tier-2 tanks on sale
    // Four T-50s and the premium tank fill the first five places, so the bought tank comes sixth.
    // That makes up the six an attack needs and puts it in garage slot 6, which is tapped later.
    for (int i = 0; i < 4; ++i) {
        store->PlayerOwnedTanks.push_back(Catalogue::MakeTank(*store->catalogue->FindKind("T-50"), engine.templates()));
    }
    const std::shared_ptr<Tank> premium = store->PremiumTanks.at(0);
    // The store's own premium record, not a copy, so the pointer comparisons below can tell it
    // from the bought tank.
    store->PlayerOwnedTanks.push_back(premium);
    store->PlayerMoney = 30000;

    Tap("Canvas/PlayMenu/Cards/Shop");
    // The path uses the stored name, while the labels checked below show the display name.
    Tap("Canvas/Shop/List/Viewport/USSR/t-34-85");
    EXPECT_EQ(Text("Canvas/Shop/PriceInfo/Name"), "T-34-85");
    EXPECT_EQ(Text("Canvas/Shop/PriceInfo/Price"), "17800");
    EXPECT_EQ(Text("Canvas/Shop/List/Viewport/USSR/t-34-85/Price"), "17800$");
    EXPECT_EQ(Text("Canvas/Shop/TierLock"), "");
    Tap("Canvas/Shop/Buy");
    EXPECT_EQ(Text("Canvas/BuyQuestion/Frame/Question"), "Buy T-34-85 for 17800$? 12200$ left");
    engine.RunFor(0.5f);
    Tap("Canvas/BuyQuestion/Frame/Yes");
    EXPECT_EQ(store->PlayerMoney, 12200);
    ASSERT_EQ(store->PlayerOwnedTanks.size(), 6u);
    // A bought tank is added at the end of the garage.
    const std::shared_ptr<Tank> bought = store->PlayerOwnedTanks.back();
    EXPECT_EQ(bought->name, "t-34-85");
    EXPECT_FALSE(bought->IsPremium);
    EXPECT_EQ(bought->Price, 17800);
    ASSERT_NE(bought->prefabUP, nullptr);
    EXPECT_NE(bought->prefabUP, premium->prefabUP) << "its own battle template";
    EXPECT_TRUE(premium->IsPremium);

    // Six tanks may attack: the attack chooser offers the bought one, never the premium one.
    Back();
    Tap("Canvas/Garage/Play");
    Tap("Canvas/PlayMenu/Cards/Conquest");
    // Opens the first territory's panel by a direct call instead of a click on the map.
    engine.FindObjectOfType<ConquestManager>()->territories.at(0)->InitalizePanel();
    Tap("MainScreenCQ/TerritoryPanel/Frame/Attack");
    Tap("MainScreenCQ/AttackPanel/Frame/Slot1");
    int offered = 0;
    // Tiles are numbered from 1. Numbers without a tile, and the tiles of the four T-50s, are
    // passed over; the two tanks of interest are told apart by pointer.
    for (int n = 1; n <= 24; ++n) {
        engine::GameObject* o = engine.Find("MainScreenCQ/AttackChooser/Frame/Tiles/Grid/Tank" + std::to_string(n));
        const CSBs* button = o ? o->GetComponent<CSBs>() : nullptr;
        if (!button || (button->tank != bought && button->tank != premium)) continue;
        ++offered;
        // One check covers both: the bought tank's tile must be usable and the premium tank's must
        // not.
        EXPECT_EQ(o->GetComponent<engine::Button>()->interactable, button->tank == bought) << button->tank->IsPremium;
        EXPECT_EQ(button->mark, button->tank == premium ? CSBs::Mark::PremiumInConquest : CSBs::Mark::None);
    }
    // Without this count the loop would also pass if neither tank had a tile.
    EXPECT_EQ(offered, 2);
    Tap("MainScreenCQ/Close");

    Tap("Canvas/PlayMenu/Cards/Garage");
    Tap("Canvas/Garage/Slot6");
    EXPECT_EQ(Text("Canvas/TankPanel/Name"), "T-34-85");
    // Half the price paid: 17800 / 2 = 8900.
    EXPECT_EQ(Text("Canvas/TankPanel/SellInfo/Price"), "8900");
    Tap("Canvas/TankPanel/Sell");
    EXPECT_EQ(Text("Canvas/SellQuestion/Frame/Question"), "Sell T-34-85 for 8900$?");
    engine.RunFor(0.5f);
    Tap("Canvas/SellQuestion/Frame/Yes");
    // 12200 left after the purchase and 8900 from the sale make 21100.
    EXPECT_EQ(store->PlayerMoney, 12200 + 8900);
    EXPECT_EQ(store->PlayerOwnedTanks.size(), 5u);
    // The size alone would not tell which tank went; this shows that it was the bought record.
    EXPECT_EQ(std::count(store->PlayerOwnedTanks.begin(), store->PlayerOwnedTanks.end(), bought), 0);
}

// The back key answers the buy question no: the money and the garage stay, and the shop stays
// open; the key's next press leaves the shop.
TEST_F(ShopSceneTest, TheBackKeyAnswersTheBuyQuestionNo) {
    Tap("Canvas/PlayMenu/Cards/Shop");
    Tap("Canvas/Shop/List/Viewport/USSR/T-50");
    Tap("Canvas/Shop/Buy");
    ASSERT_TRUE(Shown("Canvas/BuyQuestion"));
    // The question works out what would be left, 6000 - 5150 = 850, before any money is taken.
    EXPECT_EQ(Text("Canvas/BuyQuestion/Frame/Question"), "Buy T-50 for 5150$? 850$ left");
    engine.RunFor(0.5f);
    Back();
    EXPECT_FALSE(Shown("Canvas/BuyQuestion"));
    EXPECT_TRUE(Shown("Canvas/Shop"));
    EXPECT_EQ(store->PlayerMoney, 6000);
    EXPECT_TRUE(store->PlayerOwnedTanks.empty());
    Back();
    EXPECT_FALSE(Shown("Canvas/Shop"));
    EXPECT_TRUE(Shown("Canvas/Garage"));
}

// Every screen that names a tank shows its display name; the records and the saved profile keep
// the names as stored.
TEST_F(ShopSceneTest, ScreensShowDisplayNamesAndTheProfileKeepsTheStoredOnes) {
    // The two arrays run in parallel: the stored name at i is shown as the text at i.
    const char* stored[] = {"t-34-85", "m4a3e8", "M36 Jakcson", "M24 Chaffe"};
    const char* shown[] = {"T-34-85", "M4A3E8", "M36 Jackson", "M24 Chaffee"};
    // The ordinary kind is asked for by name because the T-34-85 also has a premium form.
    for (const char* name : stored) {
        store->PlayerOwnedTanks.push_back(
            Catalogue::MakeTank(*store->catalogue->FindOrdinaryKind(name), engine.templates()));
    }
    Tap("Canvas/PlayMenu/Cards/Garage");
    for (size_t i = 0; i < std::size(stored); ++i) {
        EXPECT_EQ(Text("Canvas/Garage/Slot" + std::to_string(i + 1) + "/Text"), shown[i]);
    }
    // Slots count from 1, so slot 3 holds the third name, stored[2].
    Tap("Canvas/Garage/Slot3");
    EXPECT_EQ(Text("Canvas/TankPanel/Name"), "M36 Jackson");
    Tap("Canvas/TankPanel/Sell");
    EXPECT_EQ(Text("Canvas/SellQuestion/Frame/Question"), "Sell M36 Jackson for 21975$?");
    // Answering no keeps all four tanks, which the chooser and the saved profile are checked for
    // below.
    Tap("Canvas/SellQuestion/Frame/No");
    Back();
    Tap("Canvas/Garage/Shop");
    Tap("Canvas/Shop/USA");
    // The row's object is named after the stored name with an underscore for the space; only its
    // label has the display name.
    EXPECT_EQ(Text("Canvas/Shop/List/Viewport/USA/M24_Chaffe/Text"), "M24 Chaffee");
    Tap("Canvas/Shop/List/Viewport/USA/M24_Chaffe");
    EXPECT_EQ(Text("Canvas/Shop/PriceInfo/Name"), "M24 Chaffee");
    // Counts the one M24 put into the garage at the start of the test.
    EXPECT_EQ(Text("Canvas/Shop/List/Viewport/USA/M24_Chaffe/Owned"), "Owned: 1");
    Back();
    Tap("Canvas/Garage/Play");
    Tap("Canvas/PlayMenu/Cards/Siege");
    // The slots are cleared first, so slot 1 has no tank in it when it is tapped to open the
    // chooser.
    Tap("Canvas/Siege/Clear");
    Tap("Canvas/Siege/Slot1");
    for (size_t i = 0; i < std::size(stored); ++i) {
        EXPECT_EQ(Text("Canvas/SiegeChooser/Frame/Tiles/Grid/Tank" + std::to_string(i + 1) + "/Text"), shown[i]);
    }
    Tap("Canvas/SiegeChooser/Frame/Tiles/Grid/Tank1");
    EXPECT_EQ(Text("Canvas/Siege/Slot1/Text"), "T-34-85");

    // The profile has to be written before the saved names are read back.
    store->SaveGame(false, false);
    for (size_t i = 0; i < std::size(stored); ++i) {
        EXPECT_EQ(store->PlayerOwnedTanks[i]->name, stored[i]);
        // The saved keys count from 0, unlike the panels' slots: the first tank is "name0" here
        // and Slot1 in the garage.
        EXPECT_EQ(engine.prefs().GetString("name" + std::to_string(i), ""), stored[i]);
    }
}

}  // namespace
