#include "scenes/menu/conquest/ConquestScreens.h"

#include "core/Engine.h"
#include "menus/PlayMenuScript.h"
#include "scenes/shell/UiBuilder.h"
#include "shell/AndroidMenuManager.h"

namespace content {

ConquestScreens ConquestScreens::Build(engine::Engine& engine, UiBuilder& ui) {
    ConquestScreens s{};
    s.map = ConquestMapView::Build(engine, ConquestMapView::DefaultSites());
    s.screen = ConquestScreenView::Build(ui);
    engine::GameObject& screen = *s.screen.screen;
    // Innermost last: each panel lies over the one that opens it.
    s.result = CQResultPanelView::Build(ui, screen);
    s.territory = CQTerritoryPanelView::Build(ui, screen);
    s.attack = CQAttackPanelView::Build(ui, screen);
    s.defence = CQDefensePanelView::Build(ui, screen);
    s.attackChooser = TankChooserView::BuildGrid(ui, screen, "AttackChooser");
    s.defenceChooser = TankChooserView::BuildGrid(ui, screen, "DefenceChooser");
    s.tutorial = CQToutorialView::Build(ui, screen);
    ConquestScreenView::BuildOverlays(ui, s.screen);
    return s;
}

void ConquestScreens::Link(PlayMenuScript& playMenu, AndroidMenuManager& backKey,
                           engine::GameObject& menuCamera) const {
    playMenu.CQMap = map.map;
    playMenu.CQUI = {screen.screen};
    playMenu.CQCamera = map.camera;
    playMenu.MAINCamera = menuCamera;
    playMenu.cqtut = tutorial.root;
    backKey.MainScreenCQ = screen.screen;
    backKey.ResultPanel = result.root;
    backKey.TerritoryPanel = territory.root;
    backKey.DefensePanel = defence.root;
    backKey.AttackPanel = attack.root;
}

}  // namespace content
