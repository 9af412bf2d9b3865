#pragma once

class TankPanelScript;

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace content {

class UiBuilder;

// The tank panel over the garage: the arrows either side of the name, the tank's model, its six
// stats, its three perk slots, the upgrade button, the sell price with the sell button, and BACK.
// Built hidden under parent; the perk slots and the upgrade button open the panels GarageScreens
// links to them.
struct TankPanelView {
    static constexpr const char* kName = "TankPanel";

    TankPanelScript& panel;
    engine::Button& upgrade;

    static TankPanelView Build(UiBuilder& ui, engine::GameObject& parent);
};

}  // namespace content
