#include "scenes/menu/RecordPanelView.h"

#include <array>
#include <optional>
#include <string>

#include "core/GameObject.h"
#include "core/Ref.h"
#include "data/CareerRecord.h"
#include "data/PlayerRecords.h"
#include "menus/CareerRecordText.h"
#include "menus/RecordPanel.h"
#include "scenes/shell/ModalPanel.h"
#include "scenes/shell/UiBuilder.h"
#include "ui/Button.h"
#include "ui/Column.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/Row.h"
#include "ui/UiStyle.h"

namespace content {

namespace {

using engine::LayoutRect;
using engine::UiStyle;
using Group = CareerRecordText::Group;

constexpr float kFrameW = 936, kFrameH = 1728, kBannerH = 132, kTitleH = 60, kRowH = 60, kButtonH = 132;
// The name's share of a row; the value takes the rest, right-aligned. In the battle table the names
// are short and the three columns share a wider rest.
constexpr float kNameW = 540, kTableNameW = 396, kCellGap = 12;
constexpr engine::Color kSeparator = UiStyle::kPanelEdge;

// The rects of the battle table's three cells across a strip, from the end of the name.
std::array<engine::RectF, 3> Cells(engine::RectF strip) {
    engine::Row across(strip, kCellGap);
    across.Take(kTableNameW);
    const float w = (across.Rest().w - 2 * kCellGap) / 3;
    std::array<engine::RectF, 3> cells{};
    for (engine::RectF& cell : cells) cell = across.Take(w);
    return cells;
}

// The group's title on the left of its strip, a line under it, and the table's column headings on
// the right when the group starts with the table.
void AddGroupTitle(UiBuilder& ui, engine::GameObject& frame, engine::RectF strip, Group group, bool table) {
    const std::string name = CareerRecordText::kGroupNames[static_cast<size_t>(group)];
    engine::Label& text =
        ui.Text(frame, name + "Title", strip, CareerRecordText::kGroupTitles[static_cast<size_t>(group)],
                UiStyle::kSmallSize, true);
    text.alignment = engine::Label::Align::BottomLeft;
    text.color = UiStyle::kMoney;
    ui.Fill(frame, name + "Line", {strip.x, strip.y + strip.h - 4, strip.w, 4}, kSeparator);
    if (!table) return;
    const auto cells = Cells(strip);
    for (size_t i = 0; i < cells.size(); ++i) {
        engine::Label& heading = ui.Text(frame, std::string(CareerRecordText::kColumnNames[i]) + "Title", cells[i],
                                         CareerRecordText::kColumnTitles[i], UiStyle::kSmallSize, true);
        heading.alignment = engine::Label::Align::BottomRight;
        heading.color = UiStyle::kMoney;
    }
}

}  // namespace

RecordPanel& RecordPanelView::Build(UiBuilder& ui, engine::GameObject& mainMenu, engine::GameObject& scenery) {
    const ModalPanel modal = ModalPanel::Build(ui, mainMenu, kName, {kFrameW, kFrameH});
    auto& panel = modal.root.AddComponent<RecordPanel>();
    panel.scenery = scenery;

    engine::Column column(modal.inner, 0);
    column.Skip(-UiStyle::kSafeMargin + UiStyle::kGrid);
    modal.AddBanner(ui, column, kBannerH, "RECORD");

    // Laid out from the rows of an empty record: names and order never depend on the numbers.
    std::optional<Group> group;
    for (const CareerRecordText::Row& row : CareerRecordText::Rows(CareerRecord{}, PlayerRecords{}, {})) {
        const bool tableRow = row.values.size() == CareerRecordText::kColumnNames.size();
        if (row.group != group) {
            group = row.group;
            column.Skip(UiStyle::kGrid);
            AddGroupTitle(ui, modal.frame, column.Take(kTitleH), row.group, tableRow);
            column.Skip(UiStyle::kGrid / 2);
        }
        engine::GameObject& line = ui.Box(modal.frame, row.name, column.Take(kRowH));
        const engine::RectF strip = LayoutRect::Sized(modal.inner.w, kRowH);
        engine::Row across(strip, kCellGap);
        engine::Label& name =
            ui.Text(line, "Name", across.Take(tableRow ? kTableNameW : kNameW), row.label, UiStyle::kBodySize);
        name.alignment = engine::Label::Align::Left;
        name.color = engine::Color::Lerp(UiStyle::kDisabledText, UiStyle::kText, 0.7f);
        if (tableRow) {
            const auto cells = Cells(strip);
            for (size_t i = 0; i < cells.size(); ++i) {
                engine::Label& cell =
                    ui.Text(line, CareerRecordText::kColumnNames[i], cells[i], "", UiStyle::kBodySize, true);
                cell.alignment = engine::Label::Align::Right;
                panel.values.emplace_back(cell);
            }
            continue;
        }
        engine::Label& value = ui.Text(line, "Value", across.Rest(), "", UiStyle::kBodySize, true);
        value.alignment = engine::Label::Align::Right;
        panel.values.emplace_back(value);
    }
    panel.Refresh();

    engine::Ref<RecordPanel> self(panel);
    ui.Button(
        modal.frame, "Close", column.TakeBottom(kButtonH), "CLOSE",
        [self] {
            if (self) self->Close();
        },
        false);
    modal.SlideIn();
    modal.root.SetActive(false);
    return panel;
}

}  // namespace content
