#pragma once

class PassivePerkPanel;

namespace engine {
class GameObject;
}

namespace content {

class UiBuilder;

// The passive perk panel over the tank panel (PerkPanelParts). Built hidden under parent; link
// tankpanel and GS (GarageScreens does).
class PassivePerkPanelView {
public:
    static constexpr const char* kName = "PassivePerkPanel";
    static constexpr const char* kTitle = "PASSIVE PERKS";

    static PassivePerkPanel& Build(UiBuilder& ui, engine::GameObject& parent);
};

}  // namespace content
