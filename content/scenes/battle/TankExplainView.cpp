/*
 * Lays out a hidden panel with a tank picture and six stat rows beside it. For each row, Read
 * scans the catalogue for the stat's lowest and highest values and returns display text plus a
 * share of that range, which Bar turns into lit segments. The values are read once at build time,
 * so later changes to the catalogue don't show.
 */
#include "scenes/battle/TankExplainView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "art/TankArt.h"
#include "core/Engine.h"
#include "data/Catalogue.h"
#include "data/DisplayNames.h"
#include "data/StatTable.h"
#include "scenes/GameContent.h"
#include "scenes/shell/UiBuilder.h"
#include "ui/Column.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/Row.h"
#include "ui/UiStyle.h"

namespace content {

namespace {

using engine::LayoutRect;
using engine::UiStyle;

constexpr int kSegments = 10;
constexpr float kTankW = 264, kRowGap = 18, kBarH = 24, kSegmentGap = 6, kCaptionGap = 6, kValueW = 150;

// In the order the tutorial's text lists them, with the names it gives them.
constexpr std::array<std::pair<TankStat, const char*>, 6> kShown{{
    {TankStat::Damage, "DAMAGE"},
    {TankStat::Precision, "PRECISION"},
    {TankStat::ReloadTime, "RELOAD TIME"},
    {TankStat::Penetration, "PENETRATION"},
    {TankStat::Armor, "ARMOR"},
    {TankStat::Health, "HEALTH"},
}};

struct Reading {
    std::string value;
    // Of the bar, 0 to 1: where the value lies between the lowest and highest of all kinds.
    float share = 0;
};

// Visit hands the lambda the field for this stat, and spelled is the member pointer that reads it
// from a kind's stats. The types are deduced, so one body serves different number types.
Reading Read(const Catalogue& catalogue, const TankKind& kind, TankStat stat) {
    Reading r;
    StatTable::Visit(stat, [&](const auto& field) {
        const auto value = kind.stats.*field.spelled;
        // Starting from this kind's own value keeps it inside the range even if the list is empty.
        auto low = value, high = value;
        for (const TankKind& k : catalogue.kinds) {
            low = std::min(low, k.stats.*field.spelled);
            high = std::max(high, k.stats.*field.spelled);
        }
        // With a value of 60 in a range of 40 to 120, the share is 20 / 80 = 0.25. The casts
        // prevent integer division, and the test avoids dividing by zero when the range is empty.
        float share = high > low ? static_cast<float>(value - low) / static_cast<float>(high - low) : 1.f;
        if (stat == TankStat::ReloadTime) {
            // A shorter reload is the better one, so it fills more of the bar.
            share = 1.f - share;
            char text[16];
            std::snprintf(text, sizeof text, "%.1f s", static_cast<double>(value));
            r.value = text;
        } else {
            // std::to_string gives a float six decimals, so this branch suits whole-number stats.
            r.value = std::to_string(value);
        }
        r.share = share;
    });
    return r;
}

// A share of 0.25 gives 2.5, which lround takes up to 3 lit segments.
void Bar(UiBuilder& ui, engine::GameObject& parent, engine::RectF rect, float share) {
    // At least one segment lit: even the weakest kind has some of every stat.
    const int lit = std::clamp(static_cast<int>(std::lround(share * kSegments)), 1, kSegments);
    // Ten segments have nine gaps: a bar 354 wide loses 54 to them, leaving 30 for each segment.
    const float w = (rect.w - (kSegments - 1) * kSegmentGap) / kSegments;
    engine::Row row(rect, kSegmentGap);
    for (int i = 0; i < kSegments; ++i) {
        engine::Image& segment = ui.Fill(parent, "Segment" + std::to_string(i + 1), row.Take(w),
                                         i < lit ? UiStyle::kGood : UiStyle::kPanelEdge);
        segment.raycastTarget = false;
    }
}

}  // namespace

engine::GameObject& TankExplainView::Build(engine::Engine& engine, engine::GameObject& parent, engine::RectF area,
                                           const GameContent& content) {
    UiBuilder ui(engine);
    engine::Image& panel = ui.Panel(parent, "TankExplain", area);
    engine::GameObject& root = panel.gameObject();
    panel.raycastTarget = false;
    // Hidden before the lookup, so the early return for an unknown kind also gives the caller a
    // hidden panel, with no contents.
    root.SetActive(false);
    const TankKind* kind = content.catalogue->FindKind(kShownKind);
    if (!kind) return root;

    engine::Column column(LayoutRect::Inset(LayoutRect::Local(area), UiStyle::kSafeMargin), UiStyle::kGrid);
    auto& title = ui.Text(root, "Name", column.Take(64), DisplayName(kind->name), UiStyle::kPanelTitleSize, true);
    title.color = UiStyle::kMoney;

    engine::Row sides(column.Rest(), UiStyle::kSafeMargin);
    engine::Image& tank = ui.Fill(root, "Tank", sides.Take(kTankW), engine::Color::White());
    tank.preserveAspect = true;
    tank.raycastTarget = false;
    // Captures a copy of the kind, so drawing later doesn't depend on the catalogue's entry
    // staying in place.
    tank.generated = [shown = *kind](engine::Renderer& r) {
        return TankArt::Get(r, shown, TankArt::Piece::Showcase, true, 240, 480);
    };

    // Six rows, each the stat's name and value over its bar.
    const engine::RectF stats = sides.Rest();
    const float count = static_cast<float>(kShown.size());
    // Six rows have five gaps: a height of 690 minus 90 leaves 100 per row.
    const float rowH = (stats.h - (count - 1) * kRowGap) / count;
    engine::Column rows(stats, kRowGap);
    for (const auto& [stat, name] : kShown) {
        const Reading reading = Read(*content.catalogue, *kind, stat);
        const engine::RectF rowRect = rows.Take(rowH);
        engine::GameObject& line = ui.Box(root, name, rowRect);
        engine::Column parts(LayoutRect::Local(rowRect), kCaptionGap);
        // Sized so that the bar is what remains: in a row 100 high the caption takes 70 and the
        // gap 6, leaving 24 for parts.Rest().
        engine::Row caption(parts.Take(rowH - kBarH - kCaptionGap), UiStyle::kGrid);
        // Taken from the right first, so the values line up in one column and the name gets the
        // remaining width.
        auto& value = ui.Text(line, "Value", caption.TakeRight(kValueW), reading.value, UiStyle::kBodySize, true);
        value.alignment = engine::Label::Align::Right;
        auto& label = ui.Text(line, "Name", caption.Rest(), name, UiStyle::kBodySize, true);
        label.alignment = engine::Label::Align::Left;
        Bar(ui, line, parts.Rest(), reading.share);
    }
    return root;
}

}  // namespace content
