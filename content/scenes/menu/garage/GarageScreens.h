#pragma once

class ActivePerkPanel;
class AndroidMenuManager;
class ConfirmPanel;
class GarageScript;
class MainMenuScript;
class PassivePerkPanel;
class PlayMenuScript;
class TankPanelScript;
class UpgradePanel;

namespace engine {
class GameObject;
}

namespace content {

class UiBuilder;

// The garage of the menu scene, built hidden under one parent in drawing order (the tank panel
// over the garage, the upgrade and perk panels over the tank panel, the sale's question over
// them all) and linked to each other: a filled slot opens the tank panel, whose upgrade button
// and perk slots open the others, and each of those refreshes the tank panel and the garage
// after a change.
struct GarageScreens {
    static constexpr const char* kSellQuestionName = "SellQuestion";

    GarageScript& garage;
    TankPanelScript& tankPanel;
    UpgradePanel& upgrades;
    ActivePerkPanel& activePerks;
    PassivePerkPanel& passivePerks;
    // Asked before the tank panel sells a tank.
    ConfirmPanel& sellQuestion;

    static GarageScreens Build(UiBuilder& ui, engine::GameObject& parent);
    // Both ways between the garage and the play and main menus, and the back key's panels.
    void Link(PlayMenuScript& playMenu, MainMenuScript& mainMenu, AndroidMenuManager& backKey) const;
};

}  // namespace content
