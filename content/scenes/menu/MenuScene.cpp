#include "scenes/menu/MenuScene.h"

#include "core/Engine.h"
#include "data/Catalogue.h"
#include "menus/ContractsMainMenu.h"
#include "menus/ContractsMenuScript.h"
#include "menus/MainMenuScript.h"
#include "menus/PlayMenuScript.h"
#include "menus/PreparingSceneScript.h"
#include "menus/SiegePrepareScene.h"
#include "menus/TankCHoosePanel.h"
#include "menus/TutorialPlayMenu.h"
#include "menus/TutorialPlayMenu2.h"
#include "render/Camera.h"
#include "scenes/GameContent.h"
#include "scenes/menu/GameModePanels.h"
#include "scenes/menu/MainMenuPanelsView.h"
#include "scenes/menu/MainMenuView.h"
#include "scenes/menu/MenuSceneryView.h"
#include "scenes/menu/ModeExplanationView.h"
#include "scenes/menu/NationChoiceView.h"
#include "scenes/menu/PlayMenuView.h"
#include "scenes/menu/conquest/ConquestScreens.h"
#include "scenes/menu/garage/GarageScreens.h"
#include "scenes/menu/shop/ShopView.h"
#include "scenes/shell/Services.h"
#include "scenes/shell/UiBuilder.h"
#include "shell/AndroidMenuManager.h"
#include "shop/ShopButtonScript.h"
#include "ui/Image.h"
#include "ui/LayoutRect.h"
#include "ui/UiStyle.h"

namespace content {

namespace {

// The back key's object; the profile store finds the scene's conquest map through it by its tag.
AndroidMenuManager& AddBackKey(engine::Engine& engine) {
    engine::GameObject& o = engine.CreateGameObject("BackKey");
    o.SetTag(AndroidMenuManager::kTag);
    return o.AddComponent<AndroidMenuManager>();
}

// The nation choice reads its starting tanks from the shop entries that sell them.
void LinkStartingTanks(TutorialPlayMenu& nations, const ShopView& shop, const Catalogue& catalogue) {
    auto entryOf = [&](const std::string& name) -> engine::Ref<engine::GameObject> {
        for (ShopButtonScript* entry : shop.entries) {
            if (entry && entry->tank && entry->tank->name == name) return &entry->gameObject();
        }
        return {};
    };
    nations.T50Butt = entryOf(catalogue.shop.startingUSSR);
    nations.PanzerIIIButt = entryOf(catalogue.shop.startingGERMANY);
    nations.ChaffeButton = entryOf(catalogue.shop.startingUSA);
}

}  // namespace

void BuildMenuScene(engine::Engine& engine, const GameContent& content) {
    BuildServices(engine, content);
    engine.Build([&] {
        UiBuilder ui(engine);
        // The menu's camera carries the menus' backdrop, so the conquest map shows once it is off.
        engine::GameObject& menuCamera = ui.Canvas("MenuCamera", -1);
        menuCamera.AddComponent<engine::Camera>();
        ui.Fill(menuCamera, "Background", engine::LayoutRect::Canvas(), engine::UiStyle::kBackground);
        engine::GameObject& canvas = ui.Canvas("Canvas");
        engine::GameObject& scenery = MenuSceneryView::Build(engine, canvas);
        MainMenuScript& mainMenu = MainMenuView::Build(engine, canvas);
        PlayMenuScript& playMenu = PlayMenuView::Build(engine, canvas);
        TutorialPlayMenu& nations = NationChoiceView::Build(engine, playMenu.gameObject(), content);
        TutorialPlayMenu2& modes = ModeExplanationView::Build(engine, playMenu.gameObject());
        // Full-screen pages over everything above; the play menu opens them and they return to it.
        const GameModePanels modePanels = GameModePanels::Build(ui, canvas);
        modePanels.Link(playMenu);

        mainMenu.PlayButoonScene = playMenu.gameObject();
        mainMenu.pms = playMenu;
        mainMenu.contracts = modePanels.grid;
        mainMenu.backenv = scenery;
        playMenu.main_menu = mainMenu.gameObject();
        playMenu.backenv = scenery;
        playMenu.tutorialObject = nations.gameObject();
        playMenu.tutorialObjectSecond = modes.gameObject();
        modes.pms = playMenu;

        AndroidMenuManager& backKey = AddBackKey(engine);
        backKey.Mmenu = mainMenu.gameObject();
        backKey.BackgroundEnv = scenery;
        backKey.PlayMenu = playMenu.gameObject();
        backKey.ContractsMenu = modePanels.grid.gameObject();
        backKey.ContractsMenuMain = modePanels.regions.gameObject();
        backKey.PrepareScene = modePanels.prepare.gameObject();
        backKey.PrepareScene_tcpanel = modePanels.prepareChooser.gameObject();
        backKey.SiegePrepareScene = modePanels.siege.gameObject();
        backKey.SiegePrepareScene_tcpanel = modePanels.siegeChooser.gameObject();
        MainMenuPanelsView::Build(ui, mainMenu.gameObject(), scenery, backKey);

        // Built hidden, over everything above.
        const GarageScreens garage = GarageScreens::Build(ui, canvas);
        garage.Link(playMenu, mainMenu, backKey);
        // Over the garage, which it opens and returns to.
        const ShopView shop = ShopView::Build(ui, canvas, content.catalogue.get());
        shop.Link(garage.garage, playMenu, backKey);
        LinkStartingTanks(nations, shop, *content.catalogue);
        ConquestScreens::Build(engine, ui, content).Link(playMenu, backKey, menuCamera);

        // The scene opens on the main menu; every other panel waits to be opened (the mode panels
        // are built hidden).
        for (engine::GameObject* hidden : {&playMenu.gameObject(), &nations.gameObject(), &modes.gameObject()}) {
            hidden->SetActive(false);
        }
        nations.secondstage->SetActive(false);
    });
}

}  // namespace content
