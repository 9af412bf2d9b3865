/*
 * Lays out a still picture explaining the critical hits, from one table that feeds both halves.
 * The upper half is a sample health bar with three small icons, the lower half a row for each
 * entry with a large icon, a name and an effect. Column, Row and Grid cut the area into rectangles
 * from the top down, so the order of the Take calls decides where each piece lands.
 */
#include "scenes/battle/CriticalHitsExplainView.h"

#include <array>
#include <string>

#include "core/Engine.h"
#include "scenes/battle/TankHudIcons.h"
#include "scenes/shell/UiBuilder.h"
#include "ui/Column.h"
#include "ui/Grid.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/Row.h"
#include "ui/UiStyle.h"

namespace content {

namespace {

using engine::LayoutRect;
using engine::UiStyle;

constexpr float kIcon = 120, kNameH = 64;
// The example of a tank's health bar with the three icons under it, as the battle shows them.
constexpr float kBarW = 360, kBarH = 56, kHudIcon = 72, kHudGap = 12;
constexpr engine::Color kBarText = engine::Color::Hex(0x1E2420);

struct Critical {
    // Used twice: as the key TankHudIcons::Damage draws from, and as the small icon's object name.
    const char* part;  // the tank's part, which names the HUD icon
    const char* name;
    const char* effect;
};

// Three entries are assumed elsewhere: the icon grid has three columns and the row height is
// divided by three. A fourth entry needs both changed.
constexpr std::array<Critical, 3> kCriticals{{
    {"TankInFireImage", "ON FIRE", "Loses health while it burns"},
    {"AmmorackHitImage", "AMMO RACK HIT", "Reloads twice as slowly"},
    {"GunDestroyedImage", "GUN DESTROYED", "Hits half as often"},
}};

}  // namespace

engine::GameObject& CriticalHitsExplainView::Build(engine::Engine& engine, engine::GameObject& parent,
                                                   engine::RectF area) {
    UiBuilder ui(engine);
    engine::Image& panel = ui.Panel(parent, "CriticalHitsExplain", area);
    // The panel, bar and icons are all taken out of raycasts, so these images do not catch taps.
    panel.raycastTarget = false;
    engine::GameObject& root = panel.gameObject();

    engine::Column column(LayoutRect::Inset(LayoutRect::Local(area), UiStyle::kSafeMargin), UiStyle::kSafeMargin);
    // The block is 56 + 12 + 72 = 140 high. Once the bar and the gap are taken, exactly 72
    // remains, the height of one icon.
    engine::Column hud(LayoutRect::CentredAcross(column.Take(kBarH + kHudGap + kHudIcon), kBarW), kHudGap);
    engine::Image& bar = ui.Fill(root, "HealthBar", hud.Take(kBarH), UiStyle::kGood);
    engine::UiStyle::MakeRounded(bar, UiStyle::kGood, 12);
    bar.raycastTarget = false;
    auto& hp = ui.Text(bar.gameObject(), "Text", LayoutRect::Sized(kBarW, kBarH), "480/480", UiStyle::kBodySize, true);
    hp.color = kBarText;
    // Three icons of 72 with two gaps of 12 span 240, which centres them under the 360 wide bar
    // with 60 free on either side.
    const engine::Grid icons = engine::Grid::Centred(hud.Rest(), 3, 1, {kHudIcon, kHudIcon}, kHudGap);
    for (size_t i = 0; i < kCriticals.size(); ++i) {
        engine::Image& icon =
            ui.Fill(root, std::string(kCriticals[i].part), icons.Cell(static_cast<int>(i), 0), engine::Color::White());
        icon.generated = TankHudIcons::Damage(kCriticals[i].part);
        icon.raycastTarget = false;
    }

    // One row a critical hit, the icon on the left, its name over what it does.
    const float rowH = (column.Rest().h - 2 * UiStyle::kSafeMargin) / 3;
    for (const Critical& c : kCriticals) {
        const engine::RectF rowRect = column.Take(rowH);
        engine::GameObject& row = ui.Box(root, c.name, rowRect);
        // Children are placed relative to their row, so the row's rectangle is made local before
        // it is divided.
        engine::Row sides(LayoutRect::Local(rowRect), UiStyle::kSafeMargin);
        engine::Image& icon =
            ui.Fill(row, "Icon", LayoutRect::Centred(sides.Take(kIcon), kIcon, kIcon), engine::Color::White());
        icon.generated = TankHudIcons::Damage(c.part);
        icon.raycastTarget = false;
        engine::Column words(sides.Rest(), 0);
        // Name and effect form one block of 2 * 64 = 128, centred in the row's height so that it
        // lines up with the 120 high icon beside it.
        const engine::RectF text = LayoutRect::Centred(words.Rest(), words.Rest().w, 2 * kNameH);
        engine::Column lines(text, 0);
        auto& name = ui.Text(row, "Name", lines.Take(kNameH), c.name, UiStyle::kPanelTitleSize, true);
        name.alignment = engine::Label::Align::Left;
        name.color = UiStyle::kDamage;
        auto& effect = ui.Text(row, "Effect", lines.Rest(), c.effect, UiStyle::kBodySize);
        effect.alignment = engine::Label::Align::Left;
    }

    // Hidden only after all children are in place; the caller shows the returned root when it is
    // wanted.
    root.SetActive(false);
    return root;
}

}  // namespace content
