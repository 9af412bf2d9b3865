// The contract and siege panels as the menu builds them, over the real catalogue: wired to each
// other, played by taps from the region menu to the battle hand-off, and laid out readably.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "data/Catalogue.h"
#include "data/DisplayNames.h"
#include "data/Storage.h"
#include "menus/CSBs.h"
#include "menus/ContractsMainMenu.h"
#include "menus/ContractsMenuScript.h"
#include "menus/EnemyTeamRow.h"
#include "menus/PSBS.h"
#include "menus/PlayMenuScript.h"
#include "menus/PreparingSceneScript.h"
#include "menus/SiegePrepareScene.h"
#include "menus/TankCHoosePanel.h"
#include "menus/contractbuttonscript.h"
#include "scenes/GameContent.h"
#include "scenes/menu/GameModePanels.h"
#include "scenes/shell/Services.h"
#include "scenes/shell/UiBuilder.h"
#include "shell/LoadingSellect.h"
#include "shell/SceneTable.h"
#include "support/TestEngine.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"
#include "ui/UiStyle.h"

namespace {

// Drives the contract and siege panels on a live engine without a player: a bare canvas, a play
// menu and the panels are built afresh for each test, then opened and clicked by path. Control
// runs as in the game, from the region menu through the level grid to the preparation panel and
// its tank chooser, or from the siege panel to its own chooser. The outcome is read back from the
// shared Storage, where a finished setup leaves the chosen tanks and the level. A test fills the
// garage before it opens a panel that offers tanks, and readability is measured again after the
// steps that change what is shown.
class GameModePanelsTest : public ::testing::Test {
protected:
    // The order matters: the services must exist before the first frame, that frame must run
    // before Storage::instance is read, and the play menu must exist before the panels can be
    // linked to it. A missing store is a fatal failure here, so the test body does not run.
    void SetUp() override {
        engine = std::make_unique<engine::Engine>(testing_support::QuietOptions("mode-panels"));
        content.Register(*engine);
        content::BuildServices(*engine, content);
        engine->RunFrames(1);  // the store starts
        store = Storage::instance;
        ASSERT_NE(store, nullptr);
        store->Tutorial = false;
        engine->Build([&] {
            content::UiBuilder ui(*engine);
            canvas = &ui.Canvas("Canvas");
            playMenu = &engine->CreateGameObject("PlayMenu", canvas).AddComponent<PlayMenuScript>();
            panels.emplace(content::GameModePanels::Build(ui, *canvas));
            panels->Link(*playMenu);
        });
    }
    // The panel set holds references to components inside the engine, so it is dropped before the
    // engine that owns them.
    void TearDown() override {
        panels.reset();
        engine.reset();
    }

    // The longest names of the catalogue among them, so the chooser's labels are put to the test.
    TankList Garage(size_t n) {
        // The list repeats when n is larger than six: Garage(24) holds four of each kind, while
        // Garage(5) stops before the KV-2. Position i of the result is kinds[i % 6], so owned[1]
        // is a Super Hellcat and owned[4] a Tiger.
        const char* kinds[] = {"M10 Wolverine", "Super Hellcat", "M4A3E2(76)", "M36 Jakcson", "Tiger", "KV-2"};
        TankList owned;
        for (size_t i = 0; i < n; ++i) {
            const TankKind* kind = store->catalogue->FindKind(kinds[i % std::size(kinds)]);
            owned.push_back(Catalogue::MakeTank(*kind, engine->templates()));
            // A passive and both actives are set on each tank, so a tile or slot has all three
            // perks to deal with.
            owned.back()->passiveperk = "better_aim";
            owned.back()->perk1 = "Dodge";
            owned.back()->perk2 = "smoke";
        }
        // The store and the returned list refer to the same tanks, which lets a test compare the
        // chosen team with entries of its own list.
        store->PlayerOwnedTanks = owned;
        return owned;
    }

    // The path is relative to the panel's own object. A path that leads nowhere throws and ends
    // the test, whereas a button that refuses the click records a failure. No frame is run, so the
    // checks that follow see what the click did at once.
    engine::Button& Press(const engine::Component& panel, const std::string& path) {
        engine::Transform* t = panel.gameObject().transform().Find(path);
        if (!t) throw std::runtime_error("no button " + path);
        engine::Button* b = t->gameObject().GetComponent<engine::Button>();
        EXPECT_TRUE(b && b->Click()) << path << " could not be pressed";
        return *b;
    }
    static bool Shown(const engine::Component& c) { return c.gameObject().activeInHierarchy(); }

    // Every label shown on the canvas keeps a readable size in its box, and every button is at
    // least a finger tall.
    void ExpectReadable(const char* state) {
        SCOPED_TRACE(state);
        // Opened or changed panels get a frame to settle before anything is measured.
        engine->RunFrames(1);
        for (engine::Label* l : canvas->GetComponentsInChildren<engine::Label>()) {
            if (l->text.empty()) continue;
            // Measures the size the label is shown at, not the one it was given, so text shrunk to
            // fit a narrow box is caught.
            EXPECT_GE(l->shownFontSize(), 28) << l->gameObject().name() << " \"" << l->text << "\"";
        }
        for (engine::Button* b : canvas->GetComponentsInChildren<engine::Button>()) {
            EXPECT_GE(b->rect().h, engine::UiStyle::kMinButtonHeight) << b->gameObject().name();
            // A button of a scrolled list may lie past the screen's foot; its list must not.
            const auto* list = b->gameObject().GetComponentInParent<engine::ScrollView>();
            // For a button in a list the list's box stands in for the button's in the screen
            // check, with the canvas taken as 1080 by 1920. A box that ends exactly at 1080 or
            // 1920 still passes.
            const engine::RectF r = list ? list->rect() : b->rect();
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= 1080 && r.y + r.h <= 1920) << b->gameObject().name();
            // Scrolling excuses a tile below the fold but not one that sticks out sideways, so
            // only x and width are compared with the list.
            if (list) {
                EXPECT_TRUE(b->rect().x >= r.x && b->rect().x + b->rect().w <= r.x + r.w) << "across its list";
            }
        }
    }

    // Declared before the engine, so it is destroyed after the engine it was registered with.
    content::GameContent content = content::LoadGameContent();
    std::unique_ptr<engine::Engine> engine;
    Storage* store = nullptr;
    engine::GameObject* canvas = nullptr;
    PlayMenuScript* playMenu = nullptr;
    // Optional because the panels can only be built once SetUp has an engine and a canvas to put
    // them on.
    std::optional<content::GameModePanels> panels;
};

TEST_F(GameModePanelsTest, EveryPanelIsBuiltHiddenAndLinked) {
    const content::GameModePanels& p = *panels;
    for (const engine::Component* panel :
         {static_cast<engine::Component*>(&p.regions), static_cast<engine::Component*>(&p.grid),
          static_cast<engine::Component*>(&p.prepare), static_cast<engine::Component*>(&p.prepareChooser),
          static_cast<engine::Component*>(&p.siege), static_cast<engine::Component*>(&p.siegeChooser)}) {
        EXPECT_FALSE(Shown(*panel)) << panel->gameObject().name();
    }
    EXPECT_EQ(p.regions.playmenu.get(), playMenu);
    EXPECT_EQ(p.siege.PMS.get(), playMenu);
    EXPECT_EQ(playMenu->levels.get(), &p.regions.gameObject());
    EXPECT_EQ(playMenu->siege.get(), &p.siege.gameObject());
    EXPECT_EQ(p.regions.contracts_select.get(), &p.grid);
    EXPECT_EQ(p.grid.contractsmenu.get(), &p.regions);
    EXPECT_EQ(p.grid.prepareScene.get(), &p.prepare);
    EXPECT_EQ(p.prepare.CMM.get(), &p.regions);
    EXPECT_EQ(p.prepare.choosetankobj.get(), &p.prepareChooser);
    EXPECT_EQ(p.prepareChooser.preparingscene.get(), &p.prepare);
    EXPECT_EQ(p.siege.choosetankobj.get(), &p.siegeChooser);
    // One chooser class serves both panels: the siege's chooser reaches its owner through SPS and
    // must leave preparingscene empty.
    EXPECT_EQ(p.siegeChooser.SPS.get(), &p.siege);
    EXPECT_FALSE(p.siegeChooser.preparingscene);

    for (const auto* column : {&p.grid.firstVertical, &p.grid.secondVertical, &p.grid.thirdVertical}) {
        // Three columns of ten make the 30 levels of a region's grid.
        ASSERT_EQ(column->size(), 10u);
        for (const auto& b : *column) EXPECT_TRUE(b && b->text && b->cms.get() == &p.grid);
    }
    for (const TankCHoosePanel* chooser : {&p.prepareChooser, &p.siegeChooser}) {
        for (const auto* column : {&chooser->firstVertical, &chooser->secondVertical, &chooser->thirdVertical}) {
            // Three columns of eight make 24 tiles, as many as the largest garage used in these
            // tests.
            ASSERT_EQ(column->size(), 8u);
            for (const auto& b : *column) {
                EXPECT_TRUE(b && b->tank_name_text && b->passive && b->active1 && b->active2);
                EXPECT_EQ(b->tcp.get(), chooser);
                EXPECT_TRUE(b->perkArt) << "the chooser draws the perk icons itself";
            }
        }
    }
    for (const TeamPreparation* team :
         {static_cast<TeamPreparation*>(&p.prepare), static_cast<TeamPreparation*>(&p.siege)}) {
        ASSERT_EQ(team->buttons.size(), 3u);
        for (const auto& slot : team->buttons) EXPECT_TRUE(slot && slot->text);
        EXPECT_TRUE(team->playbutton);
    }
    EXPECT_TRUE(p.prepare.LevelName && p.prepare.rewarddisplay && p.prepare.enemiesdisplay);
    EXPECT_TRUE(p.siege.easybutton && p.siege.mediumbutton && p.siege.hardbutton);
    // The siege panel opens on easy, with only its description.
    EXPECT_TRUE(p.siege.descriptionEasy->activeSelf());
    // The descriptions' own flags are read because the siege panel is still hidden here, and Shown
    // also depends on the parents.
    EXPECT_FALSE(p.siege.descriptionMedium->activeSelf());
    EXPECT_FALSE(p.siege.descriptionHard->activeSelf());
}

TEST_F(GameModePanelsTest, AContractIsPlayedByTapsFromTheRegionMenuToTheHandOff) {
    const content::GameModePanels& p = *panels;
    TankList owned = Garage(5);
    // Indices 0 to 2 are levels 1 to 3, so the level tapped below is the last one open and the
    // rest are locked explicitly.
    for (size_t i = 0; i < 30; ++i) store->SummerLevelStats[i].unlocked = i <= 2;

    p.regions.Initalize();
    ExpectReadable("region menu");
    Press(p.regions, "Summer/Open");
    ASSERT_TRUE(Shown(p.grid));
    ExpectReadable("level grid");
    Press(p.grid, "Level3");
    ASSERT_TRUE(Shown(p.prepare));
    EXPECT_EQ(p.prepare.LevelName->text, "Level 3");
    ExpectReadable("preparation, opened with the strongest team");
    // The panel opens with a team already chosen, so it is emptied to let the three picks below
    // decide the whole team.
    Press(p.prepare, "Clear");
    ExpectReadable("preparation, empty team");

    const char* slots[] = {"Slot1", "Slot2", "Slot3"};
    // Picked out of garage order on purpose: tiles count from 1, so the team must come out as
    // owned[1], owned[4], owned[0], following the slots and not the garage.
    const char* picks[] = {"Tank2", "Tank5", "Tank1"};
    for (int i = 0; i < 3; ++i) {
        Press(p.prepare, slots[i]);
        ASSERT_TRUE(Shown(p.prepareChooser));
        if (i == 2) ExpectReadable("chooser with two tanks taken");
        Press(p.prepareChooser, std::string("Frame/Tiles/Grid/") + picks[i]);
        EXPECT_FALSE(Shown(p.prepareChooser));
    }
    EXPECT_EQ(p.prepare.buttons[0]->text->text, "SUPER HELLCAT");
    ExpectReadable("preparation, full team");

    Press(p.prepare, "Play");
    EXPECT_EQ(store->PlayerTanks, (TankList{owned[1], owned[4], owned[0]}));
    // The level is stored counting from 1, while its stats sit one lower, at index 2.
    EXPECT_EQ(store->actualelevel, 3);
    EXPECT_EQ(store->EnemyTanks.size(), store->SummerLevelStats[2].enemies.size());
    EXPECT_EQ(LoadingSellect::sceneIndex, SceneTable::Index(SceneId::Battle));
    // Play has only recorded the battle as the target so far; a frame later the loading scene is
    // the active one.
    engine->RunFrames(1);
    EXPECT_EQ(engine->scenes().GetActiveScene().name(), LoadingSellect::kLoadingScene);
}

// Each enemy of the chosen level in its cell, in the contract's order: its picture, name and tier;
// the cells past the team hidden. A refresh keeps the pictures it already shows.
TEST_F(GameModePanelsTest, TheContractPanelShowsEachEnemysPictureNameAndTier) {
    const content::GameModePanels& p = *panels;
    Garage(3);
    const EnemyTeamRow* row = p.prepare.enemyRow.get();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->cells.size(), 6u) << "as many as the largest team of the ladder";
    // Gives null unless the box has exactly one child, so an old picture left beside its
    // replacement fails as surely as a missing one.
    auto picture = [&](size_t i) -> const engine::GameObject* {
        const engine::Transform& box = row->cells[i].picture->transform();
        return box.childCount() == 1 ? &box.GetChild(0).gameObject() : nullptr;
    };
    // Indexed by tier, with an empty entry at 0 so that tier 1 reads "I".
    const char* const kRoman[] = {"", "I", "II", "III", "IV"};
    // Level 15 comes back after level 1, so the cells must follow a change of team in both
    // directions.
    for (int level : {15, 1, 15}) {
        SCOPED_TRACE("level " + std::to_string(level));
        const Contract& c = store->SummerLevelStats[size_t(level - 1)];
        p.grid.InitializePreparingScene(c.Reward, c.enemies, c.Level);
        engine->RunFrames(1);  // a picture replaced goes at the end of the frame
        for (size_t i = 0; i < row->cells.size(); ++i) {
            const EnemyTeamRow::Cell& cell = row->cells[i];
            const bool filled = i < c.enemies.size();
            EXPECT_EQ(cell.root->activeInHierarchy(), filled) << i;
            if (!filled) continue;
            EXPECT_EQ(cell.name->text, DisplayName(c.enemies[i]->name)) << i;
            EXPECT_EQ(cell.tier->text, std::string("TIER ") + kRoman[c.enemies[i]->tier]) << i;
            ASSERT_NE(picture(i), nullptr) << i;
            EXPECT_EQ(picture(i)->name(), store->catalogue->FindKind(c.enemies[i]->name)->model) << i;
        }
        if (level == 15) ExpectReadable("preparation with six enemies");
        p.prepare.BackButton();
    }
    // After the choice of a slot the panel is refreshed: the pictures stay the ones made.
    const Contract& c = store->SummerLevelStats[14];
    // Taken from the last round's level 15, whose team is then opened again; comparing addresses
    // tells a kept picture from an identical new one.
    std::vector<const engine::GameObject*> before;
    for (size_t i = 0; i < 6; ++i) before.push_back(picture(i));
    p.grid.InitializePreparingScene(c.Reward, c.enemies, c.Level);
    p.prepare.AssingTank(0, store->PlayerOwnedTanks[2]);
    // Replaced pictures go at the end of a frame, so one is run before the cells are compared.
    engine->RunFrames(1);
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(picture(i), before[i]) << i;
}

TEST_F(GameModePanelsTest, ASiegeIsSetUpByTaps) {
    const content::GameModePanels& p = *panels;
    // Enough tanks to fill all 24 tiles of the chooser, the hardest case for its layout.
    TankList owned = Garage(24);
    p.siege.Initialize();
    Press(p.siege, "Hard");
    EXPECT_TRUE(p.siege.descriptionHard->activeSelf());
    EXPECT_FALSE(p.siege.descriptionEasy->activeSelf());
    // The chosen difficulty's button goes dead, which marks it as the current choice.
    EXPECT_FALSE(p.siege.hardbutton->interactable);
    for (const char* slot : {"Slot1", "Slot2", "Slot3"}) {
        Press(p.siege, slot);
        if (std::string(slot) == "Slot3") ExpectReadable("full chooser");
        // The fifth character of the slot's name is its digit, so "Slot3" picks "Tank3".
        Press(p.siegeChooser, std::string("Frame/Tiles/Grid/Tank") + std::string(1, slot[4]));
    }
    ExpectReadable("siege, full team");
    Press(p.siege, "Play");
    EXPECT_EQ(store->PlayerTanks, (TankList{owned[0], owned[1], owned[2]}));
    // A siege keeps its difficulty in the same field that holds a contract's level number.
    EXPECT_EQ(store->actualelevel, SiegePrepareScene::kHard);
}

TEST_F(GameModePanelsTest, BackButtonsCloseTheirOwnPanel) {
    const content::GameModePanels& p = *panels;
    Garage(3);
    // The grid's arrow and its BACK both lead to the regions.
    for (const char* back : {"BackArrow", "Back"}) {
        // Reopened on each pass, because the previous back button closed the grid.
        p.grid.Initalize(ContractsMenuScript::kSummer);
        Press(p.grid, back);
        EXPECT_FALSE(Shown(p.grid)) << back;
        EXPECT_TRUE(Shown(p.regions)) << back;
    }
    // The regions are still open from the last pass of the loop.
    Press(p.regions, "Back");
    EXPECT_FALSE(Shown(p.regions));

    // The chooser's BACK closes only the chooser; the panel's BACK goes to the regions.
    p.prepare.Initialize(1000, {}, 1);
    // Opened directly with no enemies, since only the way back is tested here.
    Press(p.prepare, "Slot2");
    Press(p.prepareChooser, "Frame/Back");
    EXPECT_FALSE(Shown(p.prepareChooser));
    EXPECT_TRUE(Shown(p.prepare));
    Press(p.prepare, "Back");
    EXPECT_FALSE(Shown(p.prepare));
    EXPECT_TRUE(Shown(p.regions));

    p.siege.Initialize();
    Press(p.siege, "Slot1");
    // Pressed while the chooser is still open: leaving the siege must take its chooser along, or
    // it would stay up without its panel.
    Press(p.siege, "Back");
    EXPECT_FALSE(Shown(p.siege));
    EXPECT_FALSE(Shown(p.siegeChooser));
}

}  // namespace
