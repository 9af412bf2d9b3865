/*
 * Builds the active perk panel in two steps: Frame makes the modal whose root takes the script,
 * then Fill completes it, with the same kind and column count given to both.
 */
#include "scenes/menu/garage/ActivePerkPanelView.h"

#include "garage/ActivePerkPanel.h"
#include "scenes/menu/garage/PerkPanelParts.h"

namespace content {

namespace {

// Twelve pictures in three rows.
constexpr int kColumns = 4;

}  // namespace

ActivePerkPanel& ActivePerkPanelView::Build(UiBuilder& ui, engine::GameObject& parent) {
    const ModalPanel modal = PerkPanelParts::Frame(ui, parent, kName, PerkTable::Kind::Active, kColumns);
    auto& panel = modal.root.AddComponent<ActivePerkPanel>();
    PerkPanelParts::Fill(ui, modal, panel, kTitle, PerkTable::Kind::Active, kColumns);
    return panel;
}

}  // namespace content
