#pragma once

class ContractsMainMenu;
class ContractsMenuScript;
class PlayMenuScript;
class PreparingSceneScript;
class SiegePrepareScene;
class TankCHoosePanel;

namespace engine {
class GameObject;
}

namespace content {

class UiBuilder;

// The contract and siege road of the menu scene, built hidden under one parent in drawing order
// (each chooser above its panel) and linked to each other: region menu -> level grid ->
// preparation panel with its chooser, and the siege panel with its own chooser.
struct GameModePanels {
    ContractsMainMenu& regions;
    ContractsMenuScript& grid;
    PreparingSceneScript& prepare;
    TankCHoosePanel& prepareChooser;
    SiegePrepareScene& siege;
    TankCHoosePanel& siegeChooser;

    static constexpr const char* kPrepareChooserName = "PrepareChooser";
    static constexpr const char* kSiegeChooserName = "SiegeChooser";

    static GameModePanels Build(UiBuilder& ui, engine::GameObject& parent);
    // Both ways between the play menu and its contract and siege entries.
    void Link(PlayMenuScript& playMenu) const;
};

}  // namespace content
