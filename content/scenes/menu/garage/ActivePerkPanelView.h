#pragma once

class ActivePerkPanel;

namespace engine {
class GameObject;
}

namespace content {

class UiBuilder;

// The active perk panel over the tank panel (PerkPanelParts). Built hidden under parent; link
// tankpanel and GS (GarageScreens does).
class ActivePerkPanelView {
public:
    static constexpr const char* kName = "ActivePerkPanel";
    static constexpr const char* kTitle = "ACTIVE PERKS";

    static ActivePerkPanel& Build(UiBuilder& ui, engine::GameObject& parent);
};

}  // namespace content
