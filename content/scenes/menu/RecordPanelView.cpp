#include "scenes/menu/RecordPanelView.h"

#include <optional>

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
// The name's share of a row; the value takes the rest, right-aligned.
constexpr float kNameW = 456;
constexpr engine::Color kSeparator = UiStyle::kPanelEdge;

void AddGroupTitle(UiBuilder& ui, engine::GameObject& frame, engine::RectF strip, Group group) {
    const char* title = CareerRecordText::kGroupTitles[static_cast<size_t>(group)];
    engine::Label& text = ui.Text(frame, std::string(title) + "Title", strip, title, UiStyle::kSmallSize, true);
    text.alignment = engine::Label::Align::BottomLeft;
    text.color = UiStyle::kMoney;
    ui.Fill(frame, std::string(title) + "Line", {strip.x, strip.y + strip.h - 4, strip.w, 4}, kSeparator);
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
        if (row.group != group) {
            group = row.group;
            column.Skip(UiStyle::kGrid);
            AddGroupTitle(ui, modal.frame, column.Take(kTitleH), row.group);
            column.Skip(UiStyle::kGrid / 2);
        }
        engine::GameObject& line = ui.Box(modal.frame, row.name, column.Take(kRowH));
        engine::Row across(LayoutRect::Sized(modal.inner.w, kRowH));
        engine::Label& name = ui.Text(line, "Name", across.Take(kNameW), row.label, UiStyle::kBodySize);
        name.alignment = engine::Label::Align::Left;
        name.color = engine::Color::Lerp(UiStyle::kDisabledText, UiStyle::kText, 0.7f);
        engine::Label& value = ui.Text(line, "Value", across.Rest(), row.value, UiStyle::kBodySize, true);
        value.alignment = engine::Label::Align::Right;
        panel.values.emplace_back(value);
    }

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
