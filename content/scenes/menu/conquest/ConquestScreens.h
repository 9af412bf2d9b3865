#pragma once
#include "scenes/menu/TankChooserView.h"
#include "scenes/menu/conquest/CQAttackPanelView.h"
#include "scenes/menu/conquest/CQDefensePanelView.h"
#include "scenes/menu/conquest/CQResultPanelView.h"
#include "scenes/menu/conquest/CQTerritoryPanelView.h"
#include "scenes/menu/conquest/CQToutorialView.h"
#include "scenes/menu/conquest/ConquestMapView.h"
#include "scenes/menu/conquest/ConquestScreenView.h"

class AndroidMenuManager;
class ConquestManager;
class PlayMenuScript;

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace content {

struct GameContent;
class UiBuilder;

// Conquest in the menu scene: the map in the world with its camera, the map screen over it and
// its panels, choosers and tutorial, all built hidden and wired to the map owner; Link hands them
// to the play menu and the back key.
struct ConquestScreens {
    ConquestMapView::Parts map;
    ConquestScreenView::Parts screen;
    CQTerritoryPanelView::Parts territory;
    CQAttackPanelView::Parts attack;
    CQDefensePanelView::Parts defence;
    CQResultPanelView::Parts result;
    TankChooserView::Grid attackChooser;
    TankChooserView::Grid defenceChooser;
    CQToutorialView::Parts tutorial;
    ConquestManager* manager = nullptr;

    static ConquestScreens Build(engine::Engine& engine, UiBuilder& ui, const GameContent& content);
    // menuCamera: the menu's own camera, switched off while the map is shown.
    void Link(PlayMenuScript& playMenu, AndroidMenuManager& backKey, engine::GameObject& menuCamera) const;
};

}  // namespace content
