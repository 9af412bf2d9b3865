#pragma once

class UpgradePanel;

namespace engine {
class GameObject;
}

namespace content {

class UiBuilder;

// The upgrade panel over the tank panel: the money, then one row per stat with its name, its
// five-segment level bar and a button with the next step's price, and CLOSE. Built hidden
// under parent; link tankpanel and GS (GarageScreens does).
class UpgradePanelView {
public:
    static constexpr const char* kName = "UpgradePanel";
    static constexpr const char* kTitle = "UPGRADES";

    static UpgradePanel& Build(UiBuilder& ui, engine::GameObject& parent);
};

}  // namespace content
