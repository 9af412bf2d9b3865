#pragma once
#include <array>
#include <vector>

class CSBs;
class TankCHoosePanel;

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace content {

class UiBuilder;

// The owned-tank chooser over a preparation panel: 24 tiles in a scrolled list, two to a row,
// each with the tank's picture, name, tier, health, damage and armour, its perk icons and the
// mark of a tank that cannot be picked; and BACK. Built hidden under parent (after the panel, so
// it lies above it); link preparingscene or SPS, and the panel's choosetankobj.
class TankChooserView {
public:
    static constexpr const char* kTitle = "CHOOSE A TANK";

    static constexpr int kRows = 8;

    static TankCHoosePanel& Build(UiBuilder& ui, engine::GameObject& parent, const char* name);

    // The same look for any chooser (the conquest ones too): the buttons, which answer to no
    // chooser yet, and BACK with no action yet. Built hidden.
    struct Grid {
        engine::GameObject* root;
        std::array<std::vector<CSBs*>, 3> columns;  // left, middle, right; top row first
        engine::Button* back;
    };
    static Grid BuildGrid(UiBuilder& ui, engine::GameObject& parent, const char* name, const char* title = kTitle);
};

}  // namespace content
