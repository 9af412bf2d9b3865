/*
 * Builds the hidden page where the player picks a contract region, with the ContractsMainMenu
 * component on the page itself. A column hands out the rows from the top, and the card's own
 * contents are laid out by a second column inside it. OPEN and BACK only forward to the component;
 * the links to the level grid and the play menu are set later by GameModePanels.
 */
#include "scenes/menu/ContractsMainMenuView.h"

#include "menus/ContractsMainMenu.h"
#include "scenes/menu/MenuPanelParts.h"
#include "scenes/shell/UiBuilder.h"
#include "ui/Button.h"
#include "ui/Column.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/UiStyle.h"

namespace content {

using engine::LayoutRect;
using engine::UiStyle;

namespace {

constexpr float kCardH = 504;

}  // namespace

ContractsMainMenu& ContractsMainMenuView::Build(UiBuilder& ui, engine::GameObject& parent) {
    engine::GameObject& page = MenuPanelParts::Page(ui, parent, kName);
    auto& menu = page.AddComponent<ContractsMainMenu>();
    engine::Ref<ContractsMainMenu> ref(menu);

    engine::Column column = MenuPanelParts::PageColumn();
    column.Skip(96);
    MenuPanelParts::Title(ui, page, column.Take(MenuPanelParts::kTitleH), "CONTRACTS");
    auto& hint = ui.Text(page, "Hint", column.Take(72), "Choose a region", UiStyle::kBodySize);
    hint.color = UiStyle::kDisabledText;
    column.Skip(48);

    // The summer card: what the region holds, and the way in.
    const engine::RectF cardRect = column.Take(kCardH);
    engine::GameObject& card = ui.Panel(page, "Summer", cardRect).gameObject();
    // Children of the card are placed relative to it, so the column starts from the local form of
    // cardRect and not from its place on the page. The gap is 0, so the 96 and 120 rows touch.
    engine::Column inside(LayoutRect::Inset(LayoutRect::Local(cardRect), UiStyle::kSafeMargin), 0);
    auto& name = ui.Text(card, "Name", inside.Take(96), "SUMMER", UiStyle::kPanelTitleSize, true);
    name.alignment = engine::Label::Align::Left;
    auto& about = ui.Text(card, "About", inside.Take(120),
                          "A ladder of 30 contracts. Each level pays its reward on the first win and opens the next.",
                          UiStyle::kBodySize);
    about.alignment = engine::Label::Align::Left;
    about.color = UiStyle::kDisabledText;
    // Taken from the bottom, so the button stays at the card's foot if the text rows change.
    ui.Button(card, "Open", inside.TakeBottom(MenuPanelParts::kButtonH), "OPEN", [ref] {
        if (ContractsMainMenu* m = ref.get()) m->Contracts1Button();
    });

    MenuPanelParts::BackFoot(ui, page, column, [ref] {
        if (ContractsMainMenu* m = ref.get()) m->BackButton();
    });

    page.SetActive(false);
    return menu;
}

}  // namespace content
