#include "scenes/menu/garage/UpgradePanelView.h"

#include <cstdio>
#include <string>
#include <type_traits>

#include "battle/endpanel/EndBattlePanelOpening.h"
#include "data/StatTable.h"
#include "garage/TankPanelScript.h"
#include "garage/TankStats.h"
#include "garage/TankUpgrade.h"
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

constexpr float kFrameW = 984, kBannerH = 120, kMoneyH = 72, kRowH = 144, kRowGap = 16, kButtonH = 144;
constexpr float kPriceW = 288, kSegmentH = 28, kSegmentGap = 12, kCloseW = 312;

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
    return "";
}

// A reload time to the hundredth, enough to see a 3 % step.
std::string Seconds(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

// The stat's value now and after the next step, beside its name, read from the tank shown.
class StatPreview : public engine::Component {
public:
    engine::Ref<UpgradePanel> panel;
    engine::Ref<engine::Label> label;
    TankStat stat = TankStat::Health;

    void LateUpdate() override {
        const UpgradePanel* p = panel.get();
        const TankPanelScript* shown = p ? p->tankpanel.get() : nullptr;
        const Tank* tank = shown ? shown->Tonk().get() : nullptr;
        engine::Label* l = label.get();
        if (!tank || !l) return;
        std::string text;
        StatTable::Visit(stat, [&](const auto& field) {
            const auto value = tank->*field.record;
            const bool more = TankUpgrade::Level(*tank, stat) < StatTable::kLastLevel;
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, float>) {
                text = Seconds(value);
                if (more) text += "  \u2192  " + Seconds(TankUpgrade::ReloadAfterStep(value));
            } else {
                text = std::to_string(value);
                if (more) text += "  \u2192  " + std::to_string(value + TankUpgrade::Gain(stat, value));
            }
        });
        if (l->text != text) l->text = std::move(text);
    }
};

// The stat's name and values over its level bar on the left, the priced button on the right.
void Track(UiBuilder& ui, engine::GameObject& frame, UpgradePanel& panel, const UpgradePanel::Track& track,
           engine::RectF strip, void (UpgradePanel::*step)()) {
    const std::string name = Caption(track.stat);
    engine::GameObject& row = ui.Box(frame, name, strip);
    engine::Row parts(LayoutRect::Local(strip), 2 * UiStyle::kGrid);
    const engine::RectF priceRect = parts.TakeRight(kPriceW);
    engine::Column left(parts.Rest(), 0);
    engine::Row words(left.Take(strip.h - kSegmentH - 24), 0);
    auto& caption = ui.Text(row, "Caption", words.Take(parts.Rest().w * 0.6f), name, UiStyle::kBodySize, true);
    caption.alignment = engine::Label::Align::Left;
    auto& values = ui.Text(row, "Values", words.Rest(), "", UiStyle::kSmallSize);
    values.alignment = engine::Label::Align::Right;
    values.color = UiStyle::kDisabledText;
    auto& preview = row.AddComponent<StatPreview>();
    preview.panel = panel;
    preview.label = values;
    preview.stat = track.stat;

    const engine::RectF barRect = left.Take(kSegmentH);
    auto& bar = ui.Box(row, "Level", barRect).AddComponent<TankStats>();
    bar.Sprite_Filled = {"", UiStyle::kGood};
    bar.Sprite_Empty = {"", UiStyle::kPanelEdge};
    engine::Row segments(LayoutRect::Local(barRect), kSegmentGap);
    const float segmentW = (barRect.w - (StatTable::kLastLevel - 1) * kSegmentGap) / StatTable::kLastLevel;
    for (int i = 0; i < StatTable::kLastLevel; ++i) {
        auto& segment = ui.Box(bar.gameObject(), "Segment" + std::to_string(i + 1), segments.Take(segmentW))
                            .AddComponent<engine::Image>();
        UiStyle::MakeRounded(segment, UiStyle::kPanelEdge, 8);
        segment.raycastTarget = false;
        bar.fills.emplace_back(&segment);
    }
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

    void (UpgradePanel::*steps[])() = {&UpgradePanel::UpgradeHealth,      &UpgradePanel::UpgradeArmor,
                                       &UpgradePanel::UpgradeDamage,      &UpgradePanel::UpgradeAim,
                                       &UpgradePanel::UpgradePenetration, &UpgradePanel::UpgradeReload};
    size_t i = 0;
    for (const UpgradePanel::Track& track : UpgradePanel::kTracks) {
        Track(ui, modal.frame, panel, track, column.Take(kRowH), steps[i++]);
        column.Skip(kRowGap);
    }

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
