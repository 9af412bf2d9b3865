/*
 * Builds the garage page from the top and the foot inwards and gives the slots the height that is
 * left. A slot's press goes to MakeAction on its own GarageButtonScript, which refers back to the
 * page's GarageScript; the foot buttons call that script directly. The order of building matters:
 * the script exists before the slots that refer to it, and the tutorial comes last because it
 * needs the rects of the first slot and the play button.
 */
#include "scenes/menu/garage/GarageView.h"

#include <string>
#include <vector>

#include "garage/GarageButtonScript.h"
#include "garage/GarageScript.h"
#include "garage/garagetutscript.h"
#include "scenes/menu/MenuPanelParts.h"
#include "scenes/menu/garage/GarageTutorialView.h"
#include "scenes/shell/UiBuilder.h"
#include "ui/Button.h"
#include "ui/Column.h"
#include "ui/Grid.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/Row.h"
#include "ui/UiStyle.h"

namespace content {

using engine::LayoutRect;
using engine::UiStyle;

namespace {

constexpr float kInfoH = 72, kFootH = 144, kNameH = 48, kSlotInset = 12;

// The button is made with no text and no callback: its own label becomes the tank's name, and the
// listener is added once the slot's script exists.
GarageButtonScript& Slot(UiBuilder& ui, engine::GameObject& page, const std::string& name, engine::RectF cell,
                         GarageScript& garage) {
    engine::Button& b = ui.Button(page, name, cell, "", nullptr, false);
    // Two labels share the button; each keeps its own colour.
    b.tintLabel = false;
    engine::GameObject& o = b.gameObject();
    auto& slot = o.AddComponent<GarageButtonScript>();
    slot.garage = garage;

    const engine::RectF inside = LayoutRect::Inset(LayoutRect::Local(cell), kSlotInset);
    engine::Column column(inside, 0);
    // The name takes the bottom 48 units first, so the model box gets what remains above it.
    const engine::RectF nameStrip = column.TakeBottom(kNameH);
    slot.model_spawn_pos = &ui.Box(o, "Model", column.Rest());
    engine::Label& tankName = *b.label();
    tankName.rectTransform().SetRect(nameStrip);
    tankName.fontSize = UiStyle::kSmallSize;
    tankName.color = UiStyle::kText;
    slot.tank_name_text = tankName;

    // An empty slot opens the shop, so its label reads as a live button's, not a greyed one.
    auto& buy = ui.Text(o, "Buy", inside, GarageView::kEmptySlot, UiStyle::kSmallSize, true);
    buy.color = UiStyle::kText;
    slot.tank_buy_text = buy;

    engine::Ref<GarageButtonScript> pressed(slot);
    b.AddListener([pressed] {
        if (GarageButtonScript* s = pressed.get()) s->MakeAction();
    });
    return slot;
}

}  // namespace

GarageScript& GarageView::Build(UiBuilder& ui, engine::GameObject& parent) {
    engine::GameObject& page = MenuPanelParts::Page(ui, parent, kName);
    auto& garage = page.AddComponent<GarageScript>();
    engine::Ref<GarageScript> ref(garage);

    engine::Column column = MenuPanelParts::PageColumn();
    MenuPanelParts::Title(ui, page, column.Take(MenuPanelParts::kTitleH), kTitle);
    engine::Row info(column.Take(kInfoH));
    column.Skip(UiStyle::kGrid);
    // The count gets 60 percent of the strip: of 1000 units it takes 600 and leaves 400 for the
    // money.
    auto& count = ui.Text(page, "Count", info.Take(info.Rest().w * 0.6f), "", UiStyle::kBodySize);
    count.alignment = engine::Label::Align::Left;
    count.color = UiStyle::kDisabledText;
    garage.tankcount = count;
    auto& money = ui.Text(page, "Money", info.Rest(), "", UiStyle::kPanelTitleSize, true);
    money.alignment = engine::Label::Align::Right;
    money.color = UiStyle::kMoney;
    garage.money = money;

    // Menu and shop on the left, the way back to the battles on the right.
    const engine::Grid foot(column.TakeBottom(kFootH), 3, 1);
    column.TakeBottom(UiStyle::kGrid);
    const engine::RectF playRect = foot.Cell(2, 0);
    ui.Button(
        page, "Menu", foot.Cell(0, 0), "MENU",
        [ref] {
            if (GarageScript* g = ref.get()) g->MenuButton();
        },
        false);
    garage.shopbutton = ui.Button(
        page, "Shop", foot.Cell(1, 0), "SHOP",
        [ref] {
            if (GarageScript* g = ref.get()) g->ShopButton();
        },
        false);
    ui.Button(page, "Play", playRect, "PLAY", [ref] {
        if (GarageScript* g = ref.get()) g->PlayButton();
    });

    const engine::Grid cells(column.Rest(), 3, GarageScript::kRows);
    // Indexed by column, so that a loop running row by row can fill three separate vectors.
    std::vector<engine::Ref<GarageButtonScript>>* columns[] = {&garage.firstVertical, &garage.secondVertical,
                                                               &garage.thirdVertical};
    for (int row = 0; row < GarageScript::kRows; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Numbered from 1 along the rows: row 1, column 2 gives 1 * 3 + 2 + 1, so Slot6.
            const std::string name = "Slot" + std::to_string(row * 3 + col + 1);
            // Rows are added from the top, so in vectors that start empty a slot's index is its
            // row: Slot6 lands in thirdVertical at index 1.
            columns[col]->emplace_back(&Slot(ui, page, name, cells.Cell(col, row), garage));
        }
    }

    // The tutorial's text covers rows 5 and 6 whole, gaps included, clear of both rings.
    const engine::RectF top = cells.Cell(0, 4), bottom = cells.Cell(2, 5);
    // Spans from the top left of one cell to the bottom right of the other: with x at 0 and 200
    // and cells 90 wide, the width is 290 before it grows by half a gap on each side.
    const engine::RectF textArea = LayoutRect::Inset(
        {top.x, top.y, bottom.x + bottom.w - top.x, bottom.y + bottom.h - top.y}, -UiStyle::kGrid / 2);
    garage.garagetutorial = GarageTutorialView::Build(ui, page, cells.Cell(0, 0), playRect, textArea);
    page.SetActive(false);
    return garage;
}

}  // namespace content
