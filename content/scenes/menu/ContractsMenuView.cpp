/*
 * Builds the contract level page and connects three kinds of object: the page's
 * ContractsMenuScript, one contractbuttonscript per level, and the engine buttons that forward
 * presses to them. Space is taken from one column in order, title row and hint from the top and
 * BACK from the bottom, and the level grid fills the rest. Buttons are numbered along the rows but
 * stored by column, in three vectors of the page's script. The page is switched off at the end and
 * its script returned for linking.
 */
#include "scenes/menu/ContractsMenuView.h"

#include <string>
#include <vector>

#include "menus/ContractsMenuScript.h"
#include "menus/contractbuttonscript.h"
#include "scenes/menu/MenuPanelParts.h"
#include "scenes/shell/UiBuilder.h"
#include "ui/Button.h"
#include "ui/Column.h"
#include "ui/Grid.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/RectTransform.h"
#include "ui/Row.h"
#include "ui/UiStyle.h"

namespace content {

using engine::UiStyle;

namespace {

// Must match the number of vectors listed in Build, since the column index picks one of them.
constexpr int kColumns = 3;
constexpr float kArrowW = 120;
// The foot of a level button: its mark on the left, the reward on the right.
constexpr float kFootH = 40, kFootInset = 20, kFootBottom = 12, kMarkSize = 28, kRewardSize = 30;

// Where the player stands on the level, under its number.
void LevelFoot(UiBuilder& ui, engine::Button& b, contractbuttonscript& button, engine::RectF cell) {
    // The foot's texts are children of the button, so they are placed in the button's own space
    // and not in the page's.
    const engine::RectF local = engine::LayoutRect::Local(cell);
    // The number stands in what the foot leaves.
    if (engine::Label* number = b.label()) {
        // The label gives up 40 + 12 / 2 = 46 units at the bottom, which moves the centred number
        // up.
        number->rectTransform().SetRect({local.x, local.y, local.w, local.h - kFootH - kFootBottom / 2});
    }
    // The foot starts 40 + 12 = 52 units above the button's lower edge and is 2 x 20 = 40 units
    // narrower than the button.
    engine::Row foot({kFootInset, local.h - kFootH - kFootBottom, local.w - 2 * kFootInset, kFootH}, 0);
    const engine::RectF area = foot.Rest();
    auto& mark = ui.Text(b.gameObject(), "Mark", area, "", kMarkSize, true);
    mark.alignment = engine::Label::Align::Left;
    // The texts lie over the button, so they are left out of hit testing and a tap on them still
    // counts as a press of the level.
    mark.raycastTarget = false;
    auto& reward = ui.Text(b.gameObject(), "Reward", area, "", kRewardSize, true);
    reward.alignment = engine::Label::Align::Right;
    reward.raycastTarget = false;
    button.mark = mark;
    button.rewardText = reward;
}

}  // namespace

ContractsMenuScript& ContractsMenuView::Build(UiBuilder& ui, engine::GameObject& parent) {
    engine::GameObject& page = MenuPanelParts::Page(ui, parent, kName);
    auto& grid = page.AddComponent<ContractsMenuScript>();
    engine::Ref<ContractsMenuScript> ref(grid);

    engine::Column column = MenuPanelParts::PageColumn();
    // The title between a back arrow and an equal space, so it stays centred.
    engine::Row top(column.Take(MenuPanelParts::kTitleH));
    ui.Button(
        page, "BackArrow", top.Take(kArrowW), "\u25C0",
        [ref] {
            if (ContractsMenuScript* g = ref.get()) g->Back();
        },
        false);
    top.TakeRight(kArrowW);
    ui.Text(page, "Title", top.Rest(), "SUMMER CONTRACTS", UiStyle::kPanelTitleSize, true);
    auto& hint =
        ui.Text(page, "Hint", column.Take(60), "Each level pays its reward on the first win", UiStyle::kSmallSize);
    hint.color = UiStyle::kDisabledText;
    column.Skip(UiStyle::kGrid);

    // The foot must be taken before the grid is made: column.Rest() below is what remains, and the
    // level cells would otherwise cover BACK.
    MenuPanelParts::BackFoot(ui, page, column, [ref] {
        if (ContractsMenuScript* g = ref.get()) g->BackButton();
    });

    const engine::Grid cells(column.Rest(), kColumns, ContractsMenuScript::kRows);
    std::vector<engine::Ref<contractbuttonscript>>* columns[] = {&grid.firstVertical, &grid.secondVertical,
                                                                 &grid.thirdVertical};
    for (int row = 0; row < ContractsMenuScript::kRows; ++row) {
        for (int col = 0; col < kColumns; ++col) {
            // Levels count from 1 along each row: row 1, column 1 gives 1 * 3 + 1 + 1 = 5, which
            // is stored as the second entry of secondVertical.
            const int level = row * kColumns + col + 1;
            engine::Button& b = ui.Button(page, "Level" + std::to_string(level), cells.Cell(col, row),
                                          contractbuttonscript::kLocked, nullptr, false);
            // The button is created without a callback because its script can exist only once the
            // button does; the listener is added further down with a Ref to that script.
            auto& button = b.gameObject().AddComponent<contractbuttonscript>();
            button.cms = grid;
            button.text = b.label();
            LevelFoot(ui, b, button, cells.Cell(col, row));
            engine::Ref<contractbuttonscript> pressed(button);
            b.AddListener([pressed] {
                if (contractbuttonscript* p = pressed.get()) p->InitializePreparingScene();
            });
            columns[col]->emplace_back(&button);
        }
    }

    page.SetActive(false);
    return grid;
}

}  // namespace content
