#pragma once

class TankCHoosePanel;

namespace engine {
class GameObject;
}

namespace content {

class UiBuilder;

// The owned-tank chooser over a preparation panel: 8 rows of 3 chooser buttons, each with the
// tank's name and its perk icons, and BACK. Built hidden under parent (after the panel, so it
// lies above it); link preparingscene or SPS, and the panel's choosetankobj.
class TankChooserView {
public:
    static constexpr const char* kTitle = "CHOOSE A TANK";

    static TankCHoosePanel& Build(UiBuilder& ui, engine::GameObject& parent, const char* name);
};

}  // namespace content
