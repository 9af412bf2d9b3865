/*
 * Builds the four panels that open from the main menu, registers them with the back key, then adds
 * their buttons to the two empty rows already in the menu. The rows are found by name, so
 * MainMenuView::Build has to run first on the same menu object. Account and credits are opened by
 * switching objects on and off here, while settings and record are opened through their own
 * Initialize.
 */
#include "scenes/menu/MainMenuPanelsView.h"

#include "core/GameObject.h"
#include "core/Ref.h"
#include "menus/RecordPanel.h"
#include "scenes/menu/AccountPanelView.h"
#include "scenes/menu/CreditsView.h"
#include "scenes/menu/MainMenuView.h"
#include "scenes/menu/RecordPanelView.h"
#include "scenes/menu/SettingsPanelView.h"
#include "scenes/shell/UiBuilder.h"
#include "shell/AccountPanel.h"
#include "shell/AndroidMenuManager.h"
#include "shell/SettingsPanel.h"
#include "ui/LayoutRect.h"
#include "ui/RectTransform.h"
#include "ui/Row.h"
#include "ui/UiStyle.h"

namespace content {

namespace {

// Looks at direct children only and returns the first with that name, or null when there is none.
engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
    for (engine::Transform* child : parent.transform().children()) {
        if (child->gameObject().name() == name) return &child->gameObject();
    }
    return nullptr;
}

// The counterpart of the panels' close action: the scenery goes off and the panel comes on. The
// Refs are tested at each press, as the callback may outlive either object.
std::function<void()> Opener(engine::GameObject& panel, engine::GameObject& scenery) {
    return [panel = engine::Ref<engine::GameObject>(panel), scenery = engine::Ref<engine::GameObject>(scenery)] {
        if (scenery) scenery->SetActive(false);
        if (panel) panel->SetActive(true);
    };
}

// A row's two buttons of the same size, side by side.
struct HalfRow {
    engine::RectF left, right;
    explicit HalfRow(engine::GameObject& row) {
        // The buttons become children of the row, so its rect is first brought into the row's own
        // space.
        const engine::RectF area = engine::LayoutRect::Local(row.GetComponent<engine::RectTransform>()->rect());
        engine::Row buttons(area, engine::UiStyle::kGrid * 2);
        // The gap is taken off before halving, so both buttons get the same width: a row 900 wide
        // with a gap of 40 would give 430 each.
        const float w = (area.w - engine::UiStyle::kGrid * 2) / 2;
        left = buttons.Take(w);
        right = buttons.TakeRight(w);
    }
};

}  // namespace

void MainMenuPanelsView::Build(UiBuilder& ui, engine::GameObject& mainMenu, engine::GameObject& scenery,
                               AndroidMenuManager& backKey) {
    const AccountPanelView::Built account = AccountPanelView::Build(ui, mainMenu, scenery);
    engine::GameObject& credits = CreditsView::Build(ui, mainMenu, scenery);
    backKey.Credits = credits;
    backKey.AccPanel = account.panel.gameObject();
    // The question lies inside the account panel but is registered separately, which lets the back
    // key tell an open question from the panel behind it.
    backKey.ConfirmSave = account.question;

    SettingsPanel& settings = SettingsPanelView::Build(ui, mainMenu, scenery);
    backKey.Settings = settings.gameObject();
    RecordPanel& record = RecordPanelView::Build(ui, mainMenu, scenery);
    backKey.Record = record.gameObject();

    // Without the row only its buttons are left out; the panels and the back key's references are
    // already in place.
    if (engine::GameObject* row = Child(mainMenu, MainMenuView::kPanelButtons)) {
        const HalfRow halves(*row);
        ui.Button(*row, "Account", halves.left, "ACCOUNT", Opener(account.panel.gameObject(), scenery), false);
        ui.Button(*row, "Credits", halves.right, "CREDITS", Opener(credits, scenery), false);
    }
    if (engine::GameObject* row = Child(mainMenu, MainMenuView::kMoreButtons)) {
        const HalfRow halves(*row);
        // The callback holds the component and not its object, because opening goes through
        // Initialize; the scenery was handed to the panel's Build above.
        ui.Button(
            *row, "Settings", halves.left, "SETTINGS",
            [panel = engine::Ref<SettingsPanel>(settings)] {
                if (SettingsPanel* p = panel.get()) p->Initialize();
            },
            false);
        ui.Button(
            *row, "Record", halves.right, "RECORD",
            [panel = engine::Ref<RecordPanel>(record)] {
                if (RecordPanel* p = panel.get()) p->Initialize();
            },
            false);
    }
}

}  // namespace content
