#pragma once
#include <string>

#include "data/PerkTable.h"
#include "scenes/shell/ModalPanel.h"

class PerkPanel;

namespace engine {
class GameObject;
}

namespace content {

class UiBuilder;

// What the active and the passive perk panel views share: a modal frame with the money, a grid
// of the kind's perk pictures with their marks, the description, the price, and BUY, SELL and
// CLOSE side by side at its foot. The view puts its panel's script on the frame's root between
// the two calls.
class PerkPanelParts {
public:
    // A frame tall enough for the kind's pictures in rows of `columns`.
    static ModalPanel Frame(UiBuilder& ui, engine::GameObject& parent, const std::string& name, PerkTable::Kind kind,
                            int columns);
    // Fills the frame and hides the panel.
    static void Fill(UiBuilder& ui, const ModalPanel& modal, PerkPanel& panel, const std::string& title,
                     PerkTable::Kind kind, int columns);

    // The perk's name as the pictures show it: the shot menu's for active perks, the stored
    // name in words for passive ones ("Faster reload").
    static std::string ShownName(PerkId perk);
};

}  // namespace content
