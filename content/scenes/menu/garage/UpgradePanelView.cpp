/*
 * Builds the upgrade window and wires it to its UpgradePanel component. Build makes the modal
 * frame and that component first, because Track then stores each row's labels, bar and button in
 * the component's fields. One row is made per entry of UpgradePanel::kTracks, and the entry says
 * which fields the row's parts go into. Labels for changing values are built empty and handed to
 * the panel. Button handlers reach the panel through a Ref and do nothing when it yields null.
 */
#include "scenes/menu/garage/UpgradePanelView.h"

#include <string>

#include "battle/endpanel/EndBattlePanelOpening.h"
#include "data/StatTable.h"
#include "garage/TankStats.h"
#include "garage/UpgradePanel.h"
#include "scenes/shell/ModalPanel.h"
#include "scenes/shell/UiBuilder.h"
#include "shell/MoneyText.h"
#include "shell/UIAudio.h"
#include "ui/Button.h"
#include "ui/Column.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/Row.h"
#include "ui/UiStyle.h"

namespace content {

using engine::LayoutRect;
using engine::UiStyle;

namespace {

// Two sums depend on these heights: frameH in Build, and the stack inside a row, where caption 52,
// values 40, gap 8 and segments 28 use 128 of the row's 144.
constexpr float kFrameW = 984, kBannerH = 120, kMoneyH = 72, kRowH = 144, kRowGap = 16, kButtonH = 144;
constexpr float kPriceW = 288, kSegmentH = 28, kSegmentGap = 12, kCloseW = 312;
constexpr float kCaptionH = 52, kValuesH = 40, kBarGap = 8;

// The names the rows show, in the panel's order.
const char* Caption(TankStat stat) {
    switch (stat) {
        case TankStat::Health:
            return "HEALTH";
        case TankStat::Armor:
            return "ARMOR";
        case TankStat::Damage:
            return "DAMAGE";
        case TankStat::Precision:
            return "PRECISION";
        case TankStat::Penetration:
            return "PENETRATION";
        case TankStat::ReloadTime:
            return "RELOAD TIME";
    }
    // Reached only by a value outside the cases above, since each of them returns.
    return "";
}

// The stat's name over its values now and after the next step (and, when that step gains nothing,
// a note saying so), over its level bar on the left; the priced button on the right.
void Track(UiBuilder& ui, engine::GameObject& frame, UpgradePanel& panel, size_t index, engine::RectF strip,
           void (UpgradePanel::*step)()) {
    const UpgradePanel::Track& track = UpgradePanel::kTracks[index];
    // One string is both the caption and the row object's name, so rewording a caption also
    // changes the path to the row.
    const std::string name = Caption(track.stat);
    engine::GameObject& row = ui.Box(frame, name, strip);
    // The strip is placed in the frame's space, but the row's children are placed in the row's
    // own, hence Local.
    engine::Row parts(LayoutRect::Local(strip), 2 * UiStyle::kGrid);
    const engine::RectF priceRect = parts.TakeRight(kPriceW);
    engine::Column left(parts.Rest(), 0);
    auto& caption = ui.Text(row, "Caption", left.Take(kCaptionH), name, UiStyle::kBodySize, true);
    caption.alignment = engine::Label::Align::Left;
    const engine::RectF valuesRect = left.Take(kValuesH);
    // One line whatever the numbers: shrunk to fit rather than wrapped.
    auto& values = ui.Text(row, "Values", valuesRect, "", UiStyle::kSmallSize);
    values.alignment = engine::Label::Align::Left;
    values.color = UiStyle::kDisabledText;
    values.wrap = false;
    panel.previews[index] = values;
    // The note shares the values' rectangle; alignment alone keeps them apart, values at the left
    // end and note at the right.
    auto& note = ui.Text(row, "Note", valuesRect, "", UiStyle::kSmallSize, true);
    note.alignment = engine::Label::Align::Right;
    note.color = UiStyle::kMiddling;
    note.wrap = false;
    panel.notes[index] = note;
    left.Skip(kBarGap);

    const engine::RectF barRect = left.Take(kSegmentH);
    auto& bar = ui.Box(row, "Level", barRect).AddComponent<TankStats>();
    bar.Sprite_Filled = {"", UiStyle::kGood};
    bar.Sprite_Empty = {"", UiStyle::kPanelEdge};
    engine::Row segments(LayoutRect::Local(barRect), kSegmentGap);
    // The gaps lie only between segments, one fewer than the segments. With five levels a bar 600
    // wide gives (600 - 4 * 12) / 5 = 110.4 each.
    const float segmentW = (barRect.w - (StatTable::kLastLevel - 1) * kSegmentGap) / StatTable::kLastLevel;
    for (int i = 0; i < StatTable::kLastLevel; ++i) {
        auto& segment = ui.Box(bar.gameObject(), "Segment" + std::to_string(i + 1), segments.Take(segmentW))
                            .AddComponent<engine::Image>();
        UiStyle::MakeRounded(segment, UiStyle::kPanelEdge, 8);
        segment.raycastTarget = false;
        bar.fills.emplace_back(&segment);
    }
    // The track holds pointers to members, so this line fills a different field of the panel for
    // each row.
    panel.*track.bar = bar;

    engine::Ref<UpgradePanel> ref(panel);
    engine::Button& b = ui.Button(row, "Upgrade", priceRect, "", [ref, step] {
        if (UpgradePanel* p = ref.get()) (p->*step)();
    });
    panel.*track.button = b;
    panel.*track.cost = b.label();
}

}  // namespace

UpgradePanel& UpgradePanelView::Build(UiBuilder& ui, engine::GameObject& parent) {
    // Adds up what the column below hands out: 1280 for the banner, money, rows, row gaps and
    // foot, plus four grid steps and both margins. A part added to the column needs its height
    // added here too.
    const float frameH = 2 * UiStyle::kSafeMargin + kBannerH + UiStyle::kGrid + kMoneyH + UiStyle::kGrid + 6 * kRowH +
                         5 * kRowGap + 2 * UiStyle::kGrid + kButtonH;
    const ModalPanel modal = ModalPanel::Build(ui, parent, kName, {kFrameW, frameH});
    auto& panel = modal.root.AddComponent<UpgradePanel>();
    // One player of the buy sound for the six priced buttons.
    panel.uiAudio = modal.root.AddComponent<UIAudio>();
    engine::Ref<UpgradePanel> ref(panel);
    // Opaque: the tank panel's stats beneath would read through the frame.
    UiStyle::MakePanel(ui.Box(modal.frame, "Backing", LayoutRect::Local(modal.frameRect)).AddComponent<engine::Image>(),
                       UiBuilder::kRaisedPanel.WithAlpha(1));

    engine::Column column(modal.inner, 0);
    modal.AddBanner(ui, column, kBannerH, kTitle);
    column.Skip(UiStyle::kGrid);
    engine::Row moneyRow(column.Take(kMoneyH));
    auto& caption =
        ui.Text(modal.frame, "MoneyCaption", moneyRow.Take(modal.inner.w / 2), "YOUR MONEY", UiStyle::kBodySize);
    caption.alignment = engine::Label::Align::Left;
    caption.color = UiStyle::kDisabledText;
    auto& money = ui.Text(modal.frame, "Money", moneyRow.Rest(), "", UiStyle::kPanelTitleSize - 8, true);
    money.color = UiStyle::kMoney;
    money.alignment = engine::Label::Align::Right;
    modal.frame.AddComponent<MoneyText>().label = money;
    column.Skip(UiStyle::kGrid);

    // Paired with kTracks by index, so both must keep the same order and length; otherwise a row
    // would show one stat and upgrade another.
    void (UpgradePanel::*steps[])() = {&UpgradePanel::UpgradeHealth,      &UpgradePanel::UpgradeArmor,
                                       &UpgradePanel::UpgradeDamage,      &UpgradePanel::UpgradeAim,
                                       &UpgradePanel::UpgradePenetration, &UpgradePanel::UpgradeReload};
    for (size_t i = 0; i < UpgradePanel::kTracks.size(); ++i) {
        Track(ui, modal.frame, panel, i, column.Take(kRowH), steps[i]);
        // Runs after the last row as well, so six gaps are skipped where frameH counts five; the
        // extra 16 comes out of the space above CLOSE.
        column.Skip(kRowGap);
    }

    // Taken from the bottom, so CLOSE keeps its place at the foot whatever the rows above use.
    engine::Row foot(column.TakeBottom(kButtonH));
    ui.Button(
        modal.frame, "Close", foot.TakeRight(kCloseW), "CLOSE",
        [ref] {
            if (UpgradePanel* p = ref.get()) p->Close();
        },
        false);

    modal.SlideIn();
    modal.root.SetActive(false);
    return panel;
}

}  // namespace content
