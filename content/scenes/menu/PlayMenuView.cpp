/*
 * Builds the play menu as one panel: the map picture, a header with the back button and the money,
 * the title, then five cards. The PlayMenuScript is added first, because each button handler
 * copies a Ref to it and calls one of its methods. The cards sit in a box of their own, so the
 * opening can move them as a group while the background and header stay still.
 */
#include "scenes/menu/PlayMenuView.h"

#include "battle/endpanel/EndBattlePanelOpening.h"
#include "core/Engine.h"
#include "menus/PlayMenuScript.h"
#include "scenes/menu/MenuWidgets.h"
#include "scenes/shell/UiBuilder.h"
#include "shell/MoneyText.h"
#include "ui/Button.h"
#include "ui/Column.h"
#include "ui/Grid.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/MainAction.h"
#include "ui/RectTransform.h"
#include "ui/Row.h"
#include "ui/UiStyle.h"

namespace content {

namespace {

using engine::LayoutRect;
using engine::UiStyle;
using Piece = MenuArt::Piece;

// The three mode cards and the small pair need 3 * 320 + 288 = 1248 plus the column's gaps, out of
// what is left below the first 120 + 48 + 96 + 72 = 336 of the safe area.
constexpr float kHeaderH = 120, kBackW = 264, kModeH = 320, kSmallCardH = 288;

}  // namespace

PlayMenuScript& PlayMenuView::Build(engine::Engine& engine, engine::GameObject& canvas) {
    UiBuilder ui(engine);
    engine::GameObject& panel = ui.Box(canvas, "PlayMenu", LayoutRect::Canvas());
    auto& menu = panel.AddComponent<PlayMenuScript>();
    engine::Ref<PlayMenuScript> self(menu);

    MenuWidgets::Art(ui, panel, "MapTable", LayoutRect::Canvas(), Piece::MapTable);
    engine::Column page(LayoutRect::Safe(), 0);
    engine::Row header(page.Take(kHeaderH));
    ui.Button(
        panel, "Back", header.Take(kBackW), "\u25C0  MENU",
        [self] {
            if (self) self->BackButton();
        },
        false);
    // Taken from the right end of the header, so its place does not depend on the back button's
    // width. It starts empty, and MoneyText is given the label.
    auto& money = ui.Text(panel, "Money", header.TakeRight(480), "", UiStyle::kPanelTitleSize, true);
    money.alignment = engine::Label::Align::Right;
    money.color = UiStyle::kMoney;
    panel.AddComponent<MoneyText>().label = money;

    page.Skip(48);
    ui.Text(panel, "Title", page.Take(96), "CHOOSE YOUR BATTLE", UiStyle::kScreenTitleSize, true);
    page.Skip(72);

    // The cards come up into place each time the menu opens.
    const engine::RectF cardsRect = page.Rest();
    engine::GameObject& cards = ui.Box(panel, "Cards", cardsRect);
    // Positions are relative to the cards box, not the canvas, because the cards are its children
    // and move with it.
    engine::Column column(LayoutRect::Local(cardsRect));
    engine::Button& contracts = MenuWidgets::Card(
        ui, cards, "Contracts", column.Take(kModeH), Piece::Contracts, "CONTRACTS",
        "Thirty battles against set enemy teams, with a reward for each first win",
        [self] {
            if (self) self->PlayButton();
        },
        true);
    engine::MainAction::Mark(contracts.gameObject());
    MenuWidgets::Card(
        ui, cards, "Siege", column.Take(kModeH), Piece::Siege, "SIEGE",
        "Wave after wave of enemies: hold out as long as your team lasts",
        [self] {
            if (self) self->SiegeButton();
        },
        true);
    MenuWidgets::Card(
        ui, cards, "Conquest", column.Take(kModeH), Piece::Conquest, "CONQUEST",
        "Take the territories of the map to open better tanks in the shop",
        [self] {
            if (self) self->CQButton();
        },
        true);
    const engine::Grid pair(column.Take(kSmallCardH), 2, 1);
    MenuWidgets::Card(
        ui, cards, "Garage", pair.Cell(0, 0), Piece::Garage, "GARAGE", "Your tanks",
        [self] {
            if (self) self->GarageButton();
        },
        true);
    MenuWidgets::Card(
        ui, cards, "Shop", pair.Cell(1, 0), Piece::Shop, "SHOP", "New tanks",
        [self] {
            if (self) self->ShopButton();
        },
        true);

    auto& opening = panel.AddComponent<EndBattlePanelOpening>();
    // The frame is the cards' box, not the panel, with a distance of 96 units and a fifth of a
    // second to cover it.
    opening.frame = cards.GetComponent<engine::RectTransform>();
    opening.distance = 96;
    opening.seconds = 0.2f;
    return menu;
}

}  // namespace content
