/*
 * Builds the contract preparation page from top to bottom with one column: heading, info panel,
 * enemy row, team slots, foot buttons. The title, info labels and enemy row go into
 * PreparingSceneScript's fields, while the team helpers are handed the script itself. The order of
 * the calls is the order on the page, so moving a call moves its part.
 */
#include "scenes/menu/PreparingSceneView.h"

#include "menus/EnemyTeamRow.h"
#include "menus/PreparingSceneScript.h"
#include "scenes/menu/EnemyTeamRowView.h"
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

constexpr float kInfoRowH = 96;

}  // namespace

PreparingSceneScript& PreparingSceneView::Build(UiBuilder& ui, engine::GameObject& parent) {
    engine::GameObject& page = MenuPanelParts::Page(ui, parent, kName);
    auto& panel = page.AddComponent<PreparingSceneScript>();
    // The button handlers copy this Ref, since they run after Build has returned, and fetch the
    // pointer anew at each tap.
    engine::Ref<PreparingSceneScript> ref(panel);

    engine::Column column = MenuPanelParts::PageColumn();
    column.Skip(48);
    // This label is not handed to the script, unlike the title below it.
    auto& region = ui.Text(page, "Region", column.Take(60), "SUMMER CONTRACT", UiStyle::kSmallSize, true);
    region.color = UiStyle::kDisabledText;
    panel.LevelName = MenuPanelParts::Title(ui, page, column.Take(MenuPanelParts::kTitleH), "Level");
    column.Skip(UiStyle::kGrid);

    // Two rows, plus two grid units to make room for the inset around them; the rows' own column
    // has no gap.
    const engine::RectF infoRect = column.Take(2 * kInfoRowH + 2 * UiStyle::kGrid);
    engine::GameObject& info = ui.Panel(page, "Info", infoRect).gameObject();
    engine::Column rows(LayoutRect::Inset(LayoutRect::Local(infoRect), {48, 24, 48, 24}), 0);
    engine::Label& reward = MenuPanelParts::InfoRow(ui, info, "Reward", rows.Take(kInfoRowH), "First-win reward");
    reward.color = UiStyle::kMoney;
    panel.rewarddisplay = reward;
    panel.enemiesdisplay = MenuPanelParts::InfoRow(ui, info, "Enemies", rows.Take(kInfoRowH), "Enemy tanks");
    column.Skip(UiStyle::kGrid);

    panel.enemyRow = EnemyTeamRowView::Build(ui, page, column);
    column.Skip(UiStyle::kGrid);

    MenuPanelParts::TeamSlots(ui, page, column, panel);
    MenuPanelParts::TeamFoot(
        ui, page, column, panel,
        [ref] {
            if (PreparingSceneScript* p = ref.get()) p->BackButton();
        },
        [ref] {
            if (PreparingSceneScript* p = ref.get()) p->StartGame();
        });

    page.SetActive(false);
    return panel;
}

}  // namespace content
