/*
 * Builds the passive perk panel in the order its parts need: the frame, the script on its root,
 * then the contents that call the script.
 */
#include "scenes/menu/garage/PassivePerkPanelView.h"

#include "garage/PassivePerkPanel.h"
#include "scenes/menu/garage/PerkPanelParts.h"

namespace content {

namespace {

// Six pictures in two rows.
constexpr int kColumns = 3;

}  // namespace

PassivePerkPanel& PassivePerkPanelView::Build(UiBuilder& ui, engine::GameObject& parent) {
    const ModalPanel modal = PerkPanelParts::Frame(ui, parent, kName, PerkTable::Kind::Passive, kColumns);
    auto& panel = modal.root.AddComponent<PassivePerkPanel>();
    // Takes the same kind and column count as Frame, or the pictures may not fit its height.
    PerkPanelParts::Fill(ui, modal, panel, kTitle, PerkTable::Kind::Passive, kColumns);
    return panel;
}

}  // namespace content
