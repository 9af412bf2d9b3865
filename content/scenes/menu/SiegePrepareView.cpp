/*
 * Builds the siege preparation page and ties its controls to a SiegePrepareScene component on the
 * same object. Build works down one column: title, hint, difficulty buttons with a best result
 * under each, description box, team slots and foot. Each control that changes later is stored in a
 * field of the component, and each press goes back to it through a Ref. The three descriptions
 * share one place, so the build leaves just the easy one active, and the finished page is switched
 * off before it is returned.
 */
#include "scenes/menu/SiegePrepareView.h"

#include <functional>

#include "menus/SiegePrepareScene.h"
#include "scenes/menu/MenuPanelParts.h"
#include "scenes/shell/UiBuilder.h"
#include "ui/Button.h"
#include "ui/Column.h"
#include "ui/Grid.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/UiStyle.h"

namespace content {

using engine::LayoutRect;
using engine::UiStyle;

namespace {

constexpr float kDescriptionH = 168, kBestH = 48;

// The selected difficulty is the button that cannot be pressed: it reads as chosen, not greyed.
engine::Button& Difficulty(UiBuilder& ui, engine::GameObject& page, const char* name, engine::RectF cell,
                           const char* text, std::function<void()> choose) {
    // The disabled colours are replaced on this button alone. The scene marks the choice by making
    // the button not interactable, which also keeps it from being pressed twice.
    engine::Button& b = ui.Button(page, name, cell, text, std::move(choose), false);
    b.colors.disabled = UiStyle::kPrimary;
    b.colors.disabledText = UiStyle::kText;
    return b;
}

// Returns the label's object rather than the label, because the descriptions are swapped by
// switching whole objects on and off.
engine::GameObject& Description(UiBuilder& ui, engine::GameObject& box, const char* name, engine::RectF rect,
                                const char* text) {
    auto& label = ui.Text(box, name, rect, text, UiStyle::kBodySize);
    label.color = UiStyle::kText;
    return label.gameObject();
}

}  // namespace

SiegePrepareScene& SiegePrepareView::Build(UiBuilder& ui, engine::GameObject& parent) {
    engine::GameObject& page = MenuPanelParts::Page(ui, parent, kName);
    auto& panel = page.AddComponent<SiegePrepareScene>();
    // The callbacks below copy this Ref and check it at each press, so none of them holds a bare
    // pointer to the component.
    engine::Ref<SiegePrepareScene> ref(panel);

    engine::Column column = MenuPanelParts::PageColumn();
    column.Skip(48);
    MenuPanelParts::Title(ui, page, column.Take(MenuPanelParts::kTitleH), "SIEGE");
    auto& hint = ui.Text(page, "Hint", column.Take(60), "Hold out as long as your team lasts", UiStyle::kSmallSize);
    hint.color = UiStyle::kDisabledText;
    column.Skip(UiStyle::kGrid);

    // One row of three equal cells, in the order easy, medium, hard. The row of best results below
    // uses the same split, which keeps each result under its button.
    const engine::Grid choices(column.Take(MenuPanelParts::kButtonH), 3, 1);
    panel.easybutton = Difficulty(ui, page, "Easy", choices.Cell(0, 0), "EASY", [ref] {
        if (SiegePrepareScene* s = ref.get()) s->SetEasy();
    });
    panel.mediumbutton = Difficulty(ui, page, "Medium", choices.Cell(1, 0), "MEDIUM", [ref] {
        if (SiegePrepareScene* s = ref.get()) s->SetMedium();
    });
    panel.hardbutton = Difficulty(ui, page, "Hard", choices.Cell(2, 0), "HARD", [ref] {
        if (SiegePrepareScene* s = ref.get()) s->SetHard();
    });
    // Under each difficulty, its best siege so far.
    const engine::Grid bests(column.Take(kBestH), 3, 1);
    // Both arrays follow the order of the difficulty buttons. The first points at the panel's own
    // fields, so the loop writes the new labels straight into them; index 1, for instance, puts
    // BestMedium in the middle cell and in bestMedium.
    engine::Ref<engine::Label>* bestLabels[] = {&panel.bestEasy, &panel.bestMedium, &panel.bestHard};
    const char* bestNames[] = {"BestEasy", "BestMedium", "BestHard"};
    for (int d = 0; d < 3; ++d) {
        auto& best = ui.Text(page, bestNames[d], bests.Cell(d, 0), "", UiStyle::kSmallSize);
        // The strip is only 48 high, so a long result must stay on one line.
        best.wrap = false;
        *bestLabels[d] = best;
    }
    column.Skip(UiStyle::kGrid);

    const engine::RectF boxRect = column.Take(kDescriptionH);
    engine::GameObject& box = ui.Panel(page, "Description", boxRect).gameObject();
    // Local to the box, since the labels are its children. The margins leave 168 - 12 - 12 = 144
    // of height for the text, which all three descriptions share.
    const engine::RectF text = LayoutRect::Inset(LayoutRect::Local(boxRect), {48, 12, 48, 12});
    panel.descriptionEasy = Description(ui, box, "Easy", text, kEasyText);
    panel.descriptionMedium = Description(ui, box, "Medium", text, kMediumText);
    panel.descriptionHard = Description(ui, box, "Hard", text, kHardText);
    // The panel opens on easy.
    panel.descriptionMedium->SetActive(false);
    // The descriptions lie exactly over each other; with two of them active their texts would
    // overlap.
    panel.descriptionHard->SetActive(false);
    column.Skip(48);

    // The slots and the foot take their room from the same column, so they must come after
    // everything placed above them.
    MenuPanelParts::TeamSlots(ui, page, column, panel);
    MenuPanelParts::TeamFoot(
        ui, page, column, panel,
        [ref] {
            if (SiegePrepareScene* s = ref.get()) s->BackButton();
        },
        [ref] {
            if (SiegePrepareScene* s = ref.get()) s->StartGame();
        });

    // Switched off only once everything is built and linked; whoever opens the page activates it.
    page.SetActive(false);
    return panel;
}

}  // namespace content
