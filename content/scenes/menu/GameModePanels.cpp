/*
 * Builds the six panels of the contract and siege modes under one parent and joins them by setting
 * fields on their scripts. Build makes the links among the panels; Link adds those to the play
 * menu, which is a separate step because that menu comes from the caller. Until Link has run,
 * nothing here leads in from the play menu or back to it.
 */
#include "scenes/menu/GameModePanels.h"

#include "menus/ContractsMainMenu.h"
#include "menus/ContractsMenuScript.h"
#include "menus/PlayMenuScript.h"
#include "menus/PreparingSceneScript.h"
#include "menus/SiegePrepareScene.h"
#include "menus/TankCHoosePanel.h"
#include "scenes/menu/ContractsMainMenuView.h"
#include "scenes/menu/ContractsMenuView.h"
#include "scenes/menu/PreparingSceneView.h"
#include "scenes/menu/SiegePrepareView.h"
#include "scenes/menu/TankChooserView.h"

namespace content {

GameModePanels GameModePanels::Build(UiBuilder& ui, engine::GameObject& parent) {
    ContractsMainMenu& regions = ContractsMainMenuView::Build(ui, parent);
    ContractsMenuScript& grid = ContractsMenuView::Build(ui, parent);
    PreparingSceneScript& prepare = PreparingSceneView::Build(ui, parent);
    TankCHoosePanel& prepareChooser = TankChooserView::Build(ui, parent, kPrepareChooserName);
    SiegePrepareScene& siege = SiegePrepareView::Build(ui, parent);
    TankCHoosePanel& siegeChooser = TankChooserView::Build(ui, parent, kSiegeChooserName);

    regions.contracts_select = grid;
    grid.contractsmenu = regions;
    grid.prepareScene = prepare;
    prepare.CMM = regions;
    prepare.choosetankobj = prepareChooser;
    prepareChooser.preparingscene = prepare;
    siege.choosetankobj = siegeChooser;
    siegeChooser.SPS = siege;
    // Filled by position, so the order must match the struct's fields. The two choosers share a
    // type, and swapping them would still compile.
    return {regions, grid, prepare, prepareChooser, siege, siegeChooser};
}

void GameModePanels::Link(PlayMenuScript& playMenu) const {
    regions.playmenu = playMenu;
    siege.PMS = playMenu;
    playMenu.levels = &regions.gameObject();
    playMenu.siege = &siege.gameObject();
}

}  // namespace content
