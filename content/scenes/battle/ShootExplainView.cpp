/*
 * Draws a fixed legend for the three shot gauges: one row per gauge, with sample icons on the left
 * and its name and meaning on the right, over a note along the bottom. Build walks the constant
 * indicator table and hands each icon to GaugeIcon, which takes shape and back shade from the shot
 * menu's own classes. No battle data is read. The panel comes back inactive, so a caller has to
 * activate it to show it.
 */
#include "scenes/battle/ShootExplainView.h"

#include <array>
#include <string>

#include "core/Engine.h"
#include "scenes/battle/ShotMenuView.h"
#include "scenes/battle/ShotMenuViewIcons.h"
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
using Gauge = ShotMenuViewIcons::Gauge;

constexpr float kIcon = 96, kIconGap = 12, kNameH = 64, kMeaningH = 96, kNoteH = 120;

struct Indicator {
    Gauge gauge;
    const char* name;
    const char* meaning;
    // The menu's three readings, worst first: aim and penetration go from red to green, damage
    // from yellow to red.
    std::array<engine::Color, 3> colours;
};

// Sample fill levels, matched by index with Indicator::colours: for damage, index 0 is 0.3 in
// kMiddling and index 2 a full icon in kBad. Another level needs an entry in both arrays and a
// wider icon grid in Build.
constexpr std::array<float, 3> kFills{0.3f, 0.6f, 1.f};

constexpr std::array<Indicator, 3> kIndicators{{
    {Gauge::Aim, "AIM", "The chance to hit the enemy tank", {UiStyle::kBad, UiStyle::kMiddling, UiStyle::kGood}},
    {Gauge::Damage, "DAMAGE", "How much a hit takes off", {UiStyle::kMiddling, UiStyle::kDamage, UiStyle::kBad}},
    {Gauge::Penetration,
     "PENETRATION",
     "The chance to get through its armor",
     {UiStyle::kBad, UiStyle::kMiddling, UiStyle::kGood}},
}};

// One of the menu's gauges: its dark shape with the coloured part filled from the bottom.
void GaugeIcon(UiBuilder& ui, engine::GameObject& row, const std::string& name, engine::RectF rect, Gauge gauge,
               float fill, engine::Color colour) {
    const ShootMenuPicture shape = ShotMenuViewIcons::GaugeShape(gauge);
    engine::Image& back = ui.Fill(row, name, rect, ShotMenuView::kGaugeBack);
    back.generated = shape;
    back.raycastTarget = false;
    // Same rect and shape as the back image, so the two line up; below a fill of 1 the dark back
    // shows above the coloured part.
    engine::Image& part = ui.Fill(row, name + "_Fill", rect, colour);
    part.generated = shape;
    part.fillMethod = engine::Image::FillMethod::Vertical;
    part.fillAmount = fill;
    part.raycastTarget = false;
}

}  // namespace

engine::GameObject& ShootExplainView::Build(engine::Engine& engine, engine::GameObject& parent, engine::RectF area) {
    UiBuilder ui(engine);
    engine::Image& panel = ui.Panel(parent, "ShootExplain", area);
    panel.raycastTarget = false;
    engine::GameObject& root = panel.gameObject();

    engine::Column column(LayoutRect::Inset(LayoutRect::Local(area), UiStyle::kSafeMargin), UiStyle::kSafeMargin);
    // Taken before the row height is worked out, so that column.Rest() no longer contains the
    // note's strip.
    auto& note = ui.Text(root, "Note", column.TakeBottom(kNoteH),
                         "The fuller the icon, the better the shot: green aims and pierces best, red hits hardest",
                         UiStyle::kBodySize);
    note.color = UiStyle::kMoney;
    // Two margins separate the three rows: with 648 left and a margin of 24, each gets (648 - 48)
    // / 3 = 200.
    const float rowH = (column.Rest().h - 2 * UiStyle::kSafeMargin) / 3;
    for (const Indicator& i : kIndicators) {
        const engine::RectF rowRect = column.Take(rowH);
        engine::GameObject& row = ui.Box(root, i.name, rowRect);
        engine::Row sides(LayoutRect::Local(rowRect), UiStyle::kSafeMargin);
        const engine::Grid icons =
            engine::Grid::Centred(sides.Take(3 * kIcon + 2 * kIconGap), 3, 1, {kIcon, kIcon}, kIconGap);
        for (int k = 0; k < 3; ++k) {
            GaugeIcon(ui, row, "Icon" + std::to_string(k + 1), icons.Cell(k, 0), i.gauge, kFills[size_t(k)],
                      i.colours[size_t(k)]);
        }
        // Name and meaning form one block of 64 + 96 = 160, centred in the row's height. The
        // column has no gap, so lines.Rest() after the name is the 96 for the meaning.
        engine::Column lines(LayoutRect::Centred(sides.Rest(), sides.Rest().w, kNameH + kMeaningH), 0);
        auto& name = ui.Text(row, "Name", lines.Take(kNameH), i.name, UiStyle::kPanelTitleSize, true);
        name.alignment = engine::Label::Align::Left;
        auto& meaning = ui.Text(row, "Meaning", lines.Rest(), i.meaning, UiStyle::kBodySize);
        meaning.alignment = engine::Label::Align::TopLeft;
    }

    root.SetActive(false);
    return root;
}

}  // namespace content
