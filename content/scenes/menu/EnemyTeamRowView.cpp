/*
 * Lays out the enemy team block and fills EnemyTeamRow::cells with references to each cell's root,
 * picture, name and tier. The texts are created empty and the picture as a bare box, so the row
 * component has places to fill once a contract is known. Cells are stored in reading order, so
 * index i belongs to the object named "Enemy" plus i + 1.
 */
#include "scenes/menu/EnemyTeamRowView.h"

#include <string>

#include "menus/EnemyTeamRow.h"
#include "scenes/shell/UiBuilder.h"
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

constexpr float kCaptionH = 72;
// Holds the three parts below and the inset of 8 at top and bottom exactly: 8 + 96 + 40 + 40 + 8 =
// 192. Change one and this height must follow.
constexpr float kCellH = 192;
constexpr float kPictureH = 96;
constexpr float kNameH = 40;
constexpr float kTierH = 40;

}  // namespace

EnemyTeamRow& EnemyTeamRowView::Build(UiBuilder& ui, engine::GameObject& page, engine::Column& column) {
    auto& caption = ui.Text(page, "EnemyCaption", column.Take(kCaptionH), "ENEMY TEAM", UiStyle::kBodySize, true);
    caption.alignment = engine::Label::Align::Left;
    column.Skip(UiStyle::kGrid / 2);

    // Two rows need 2 * 192 units and one grid step between them.
    const engine::RectF area = column.Take(kRows * kCellH + (kRows - 1) * UiStyle::kGrid);
    engine::GameObject& box = ui.Box(page, kName, area);
    auto& row = box.AddComponent<EnemyTeamRow>();
    const engine::Grid grid(LayoutRect::Local(area), kColumns, kRows);
    for (int i = 0; i < kColumns * kRows; ++i) {
        // Index 4 gives column 4 % 3 = 1 and row 4 / 3 = 1, the middle cell of the lower row.
        const engine::RectF rect = grid.Cell(i % kColumns, i / kColumns);
        engine::Image& cell = ui.Panel(box, "Enemy" + std::to_string(i + 1), rect);
        engine::Column parts(LayoutRect::Inset(LayoutRect::Local(rect), {12, 8, 12, 8}), 0);
        EnemyTeamRow::Cell c;
        c.root = cell.gameObject();
        c.picture = ui.Box(cell.gameObject(), "Picture", parts.Take(kPictureH));
        auto& name = ui.Text(cell.gameObject(), "Name", parts.Take(kNameH), "", UiStyle::kSmallSize, true);
        c.name = name;
        auto& tier = ui.Text(cell.gameObject(), "Tier", parts.Take(kTierH), "", UiStyle::kSmallSize);
        tier.color = UiStyle::kDisabledText;
        c.tier = tier;
        // The vector stores a copy, so every field of c has to be set before this point.
        row.cells.push_back(c);
    }
    return row;
}

}  // namespace content
