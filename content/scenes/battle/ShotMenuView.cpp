#include "scenes/battle/ShotMenuView.h"

#include <array>
#include <string>

#include "battle/shotmenu/ShootMenuScript.h"
#include "core/Component.h"
#include "core/Engine.h"
#include "data/PerkId.h"
#include "scenes/battle/BattleFieldLayout.h"
#include "scenes/battle/ShotMenuViewIcons.h"
#include "scenes/shell/UiBuilder.h"
#include "ui/Button.h"
#include "ui/Column.h"
#include "ui/Grid.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/RectTransform.h"
#include "ui/Row.h"
#include "ui/UiStyle.h"

namespace content {

namespace {

using engine::LayoutRect;
using Gauge = ShotMenuViewIcons::Gauge;

// The panel fits the free strip between the two rows in the worst case (a computer tank at the
// foot of its drift, a player tank at the top of its own), so it never hides a tank's health bar.
constexpr float kPad = 3, kShotH = 137, kPerkH = 120;
constexpr float kPanelH = kPad * 3 + kShotH + kPerkH;
constexpr float kStrip = BattleFieldLayout::StripBottom() - BattleFieldLayout::StripTop();
static_assert(kPanelH <= kStrip, "the shot menu fits between the rows");
constexpr float kPanelY = BattleFieldLayout::StripTop() + (kStrip - kPanelH) / 2;
// Inside a shot button: its name on top, and under it a line for each gauge with the number it
// stands for in words beside it.
constexpr int kShotNameSize = 36;
constexpr float kShotNameH = 38, kShotLineH = 33, kShotGauge = 30, kShotWordsSize = 30, kShotIndent = 72;
// Inside a perk button: the name on top, the three gauges under it.
constexpr float kLabelTop = 6, kLabelH = 54;
constexpr float kGauge = 52, kGaugeGap = 2;
constexpr float kPerkGaugeGap = 24;
// Perk buttons: the perk's badge on the left, its name and gauges beside it.
constexpr float kBadge = 96, kInset = 12;

engine::RectF PanelRect() {
    return {LayoutRect::Safe().x, kPanelY, LayoutRect::Safe().w, kPanelH};
}
// The two shots side by side over the two perks.
struct Choices {
    engine::RectF safe, strong, perk1, perk2;
};
Choices LayOutChoices(engine::RectF panel) {
    engine::Column rows(LayoutRect::Inset(LayoutRect::Local(panel), kPad), kPad);
    const engine::RectF shots = rows.Take(kShotH), perks = rows.Take(kPerkH);
    const float half = (shots.w - kPad) / 2;
    engine::Row top(shots, kPad), bottom(perks, kPad);
    Choices c;
    c.safe = top.Take(half);
    c.strong = top.Take(half);
    c.perk1 = bottom.Take(half);
    c.perk2 = bottom.Take(half);
    return c;
}

// Where a perk button's parts go, in the button's own frame: its name over its three gauges and
// (kept in from the button's sides) the perk's badge to their left. text is the place of a name
// with no gauges under it.
struct ChoiceLayout {
    engine::RectF badge, text, name, gauges;
};

ChoiceLayout LayoutPerk(bool badge) {
    ChoiceLayout l;
    const engine::RectF cell = LayOutChoices(PanelRect()).perk1;
    const engine::RectF button = LayoutRect::Sized(cell.w, cell.h);
    engine::Row row(LayoutRect::Inset(button, {kInset, 0, kInset, 0}), kInset);
    if (badge) l.badge = LayoutRect::Centred(row.Take(kBadge), kBadge, kBadge);
    l.text = row.Rest();
    engine::Column column(l.text, 0);
    column.Skip(kLabelTop);
    l.name = column.Take(kLabelH);
    column.Skip(kGaugeGap);
    l.gauges = column.Take(kGauge);
    return l;
}

struct GaugeImages {
    engine::Image* back;
    engine::Image* fill;
};

GaugeImages GaugeAt(UiBuilder& ui, engine::GameObject& button, const char* name, Gauge gauge, engine::RectF cell) {
    const ShootMenuPicture shape = ShotMenuViewIcons::GaugeShape(gauge);
    auto& back = ui.Fill(button, name, cell, ShotMenuView::kGaugeBack);
    back.generated = shape;
    back.raycastTarget = false;
    auto& fill = ui.Fill(button, std::string(name) + "_Fill", cell, engine::UiStyle::kGood);
    fill.generated = shape;
    fill.fillMethod = engine::Image::FillMethod::Vertical;
    fill.raycastTarget = false;
    return {&back, &fill};
}

// Three gauges in a row, centred in their strip: aim, damage, penetration.
std::array<GaugeImages, 3> Gauges(UiBuilder& ui, engine::GameObject& button, engine::RectF strip, float gap) {
    const engine::Grid cells = engine::Grid::Centred(strip, 3, 1, {kGauge, kGauge}, gap);
    return {GaugeAt(ui, button, "aimImg", Gauge::Aim, cells.Cell(0, 0)),
            GaugeAt(ui, button, "dmgImg", Gauge::Damage, cells.Cell(1, 0)),
            GaugeAt(ui, button, "penImg", Gauge::Penetration, cells.Cell(2, 0))};
}

struct ShotGauges {
    std::array<GaugeImages, 3> gauges;
    std::array<engine::Label*, 3> words;
};

// A shot's three gauges one under the other, each with its words beside it: aim, damage,
// penetration.
ShotGauges ShotLines(UiBuilder& ui, engine::Button& button, engine::RectF cell) {
    engine::Column lines(LayoutRect::Sized(cell.w, cell.h), 0);
    lines.Skip(kShotNameH);
    ShotGauges g{};
    const std::array<std::pair<const char*, Gauge>, 3> kinds{
        {{"aimImg", Gauge::Aim}, {"dmgImg", Gauge::Damage}, {"penImg", Gauge::Penetration}}};
    for (size_t i = 0; i < kinds.size(); ++i) {
        engine::Row line(lines.Take(kShotLineH), 10);
        line.Skip(kShotIndent);
        const engine::RectF icon = LayoutRect::Centred(line.Take(kShotGauge), kShotGauge, kShotGauge);
        g.gauges[i] = GaugeAt(ui, button.gameObject(), kinds[i].first, kinds[i].second, icon);
        engine::Label& words = ui.Text(button.gameObject(), std::string(kinds[i].first) + "_Text", line.Rest(), "",
                                       static_cast<int>(kShotWordsSize));
        words.alignment = engine::Label::Align::Left;
        words.raycastTarget = false;
        g.words[i] = &words;
    }
    return g;
}

engine::Button& Choice(UiBuilder& ui, engine::GameObject& panel, const char* name, engine::RectF cell,
                       const std::string& text, bool primary, std::function<void()> onClick) {
    if (!primary) {
        // A thin edge round a perk button, so one that cannot be pressed still reads as a
        // button on the dark panel.
        constexpr float kEdge = 4;
        auto& edge =
            ui.Fill(panel, std::string(name) + "Edge", LayoutRect::Inset(cell, -kEdge), engine::UiStyle::kPanelEdge);
        engine::UiStyle::MakeRounded(edge, engine::UiStyle::kPanelEdge,
                                     static_cast<int>(engine::UiStyle::kCornerRadius) + 4);
        edge.raycastTarget = false;
    }
    engine::Button& b = ui.Button(panel, name, cell, text, std::move(onClick), primary);
    return b;
}

// The name sits in the top part of the button, over the gauges.
void PlaceLabel(engine::Button& b, engine::RectF name, int size = engine::UiStyle::kBodySize) {
    if (engine::Label* l = b.label()) {
        l->rectTransform().SetRect(name);
        l->fontSize = size;
    }
}

// How a perk button reads in each state: a perk that cannot be used shows its badge faded, and
// a name without gauges under it (cooldown, no perk, a perk with nothing to grade) is centred in
// the button rather than left hanging over an empty strip.
class PerkButtonLook : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> badge;
    engine::Ref<engine::Image> aimGauge;

    void LateUpdate() override {
        engine::Button* b = button.get();
        engine::Label* label = b ? b->label() : nullptr;
        if (!b || !label) return;
        if (engine::Image* i = badge.get()) i->color = engine::Color::White().WithAlpha(b->interactable ? 1.f : 0.45f);
        const bool hasBadge = badge && badge->enabled();
        const bool hasGauges = aimGauge && aimGauge->enabled();
        const ChoiceLayout l = LayoutPerk(hasBadge);
        label->rectTransform().SetRect(hasGauges ? l.name : l.text);
    }
};

}  // namespace

ShootMenuScript& ShotMenuView::Build(engine::Engine& e, engine::GameObject& canvas) {
    UiBuilder ui(e);
    engine::GameObject& menuObject = e.CreateGameObject("ShootMenu");
    auto& menu = menuObject.AddComponent<ShootMenuScript>();
    engine::Ref<ShootMenuScript> m(menu);
    auto request = [m](void (ShootMenuScript::*what)()) {
        return [m, what] {
            if (ShootMenuScript* s = m.get()) (s->*what)();
        };
    };

    const engine::RectF panelRect = PanelRect();
    engine::Image& panelImage = ui.Panel(canvas, "ShootPanel", panelRect);
    engine::GameObject& panel = panelImage.gameObject();
    menu.panel = panel;
    const Choices choices = LayOutChoices(panelRect);

    engine::Button& safe =
        Choice(ui, panel, "SS_button", choices.safe, "SHOT", true, request(&ShootMenuScript::SafeShootRequest));
    engine::Button& strong = Choice(ui, panel, "PS_button", choices.strong, "STRONG SHOT", true,
                                    request(&ShootMenuScript::PreciseShootRequest));
    engine::Button& perk1 =
        Choice(ui, panel, "PerkBtn1", choices.perk1, "NO PERK", false, request(&ShootMenuScript::Perk1Request));
    engine::Button& perk2 =
        Choice(ui, panel, "PerkBtn2", choices.perk2, "NO PERK", false, request(&ShootMenuScript::Perk2Request));
    menu.SS_button = safe.gameObject();
    menu.PS_button = strong.gameObject();
    menu.perk1_button = perk1.gameObject();
    menu.perk2_button = perk2.gameObject();

    for (engine::Button* b : {&safe, &strong}) {
        PlaceLabel(*b, LayoutRect::Sized(choices.safe.w, kShotNameH), kShotNameSize);
    }
    const ShotGauges safeLines = ShotLines(ui, safe, choices.safe);
    const ShotGauges strongLines = ShotLines(ui, strong, choices.strong);
    menu.safeShootAIM_Fill = *safeLines.gauges[0].fill;
    menu.safeShootDMG_Fill = *safeLines.gauges[1].fill;
    menu.safeShootPEN_Fill = *safeLines.gauges[2].fill;
    menu.strongShootAIM_Fill = *strongLines.gauges[0].fill;
    menu.strongShootDMG_Fill = *strongLines.gauges[1].fill;
    menu.strongShootPEN_Fill = *strongLines.gauges[2].fill;
    menu.safeShootAIM_Text = *safeLines.words[0];
    menu.safeShootDMG_Text = *safeLines.words[1];
    menu.safeShootPEN_Text = *safeLines.words[2];
    menu.strongShootAIM_Text = *strongLines.words[0];
    menu.strongShootDMG_Text = *strongLines.words[1];
    menu.strongShootPEN_Text = *strongLines.words[2];

    const ChoiceLayout perk = LayoutPerk(true);
    for (engine::Button* b : {&perk1, &perk2}) PlaceLabel(*b, perk.name);
    auto badge = [&](engine::Button& b) -> engine::Image& {
        auto& img = ui.Fill(b.gameObject(), "mainImg", perk.badge, engine::Color{1, 1, 1, 1});
        img.raycastTarget = false;
        img.preserveAspect = true;
        return img;
    };
    menu.firstPerkBtn_mainImg = badge(perk1);
    menu.secondPerkBtn_mainImg = badge(perk2);
    const auto g1 = Gauges(ui, perk1.gameObject(), perk.gauges, kPerkGaugeGap);
    const auto g2 = Gauges(ui, perk2.gameObject(), perk.gauges, kPerkGaugeGap);
    menu.firstPerkBtn_aimImg = *g1[0].back;
    menu.firstPerkBtn_aimImg_Fill = *g1[0].fill;
    menu.firstPerkBtn_dmgImg = *g1[1].back;
    menu.firstPerkBtn_dmgImg_Fill = *g1[1].fill;
    menu.firstPerkBtn_penImg = *g1[2].back;
    menu.firstPerkBtn_penImg_Fill = *g1[2].fill;
    menu.secondPerkBtn_aimImg = *g2[0].back;
    menu.secondPerkBtn_aimImg_Fill = *g2[0].fill;
    menu.secondPerkBtn_dmgImg = *g2[1].back;
    menu.secondPerkBtn_dmgImg_Fill = *g2[1].fill;
    menu.secondPerkBtn_penImg = *g2[2].back;
    menu.secondPerkBtn_penImg_Fill = *g2[2].fill;
    auto look = [](engine::Button& b, engine::Image& badgeImage, engine::Image& aim) {
        auto& l = b.gameObject().AddComponent<PerkButtonLook>();
        l.button = b;
        l.badge = badgeImage;
        l.aimGauge = aim;
    };
    look(perk1, *menu.firstPerkBtn_mainImg, *g1[0].back);
    look(perk2, *menu.secondPerkBtn_mainImg, *g2[0].back);

    menu.redIcon = engine::UiStyle::kBad;
    menu.yellowIcon = engine::UiStyle::kMiddling;
    menu.orangeIcon = engine::UiStyle::kDamage;
    menu.greenIcon = engine::UiStyle::kGood;

    const std::array<std::pair<ShootMenuPicture*, PerkId>, 12> icons{{
        {&menu.fieldRepairIcon, PerkId::FieldRepair},
        {&menu.preciseShootIcon, PerkId::PreciseShoot},
        {&menu.inspirationIcon, PerkId::Inspiration},
        {&menu.doubleShootIcon, PerkId::DoubleShoot},
        {&menu.igniteShellIcon, PerkId::IgniteShell},
        {&menu.dodgeIcon, PerkId::Dodge},
        {&menu.explosiveShellIcon, PerkId::ExplosiveShell},
        {&menu.stunningShellIcon, PerkId::StunningShell},
        {&menu.smokeIcon, PerkId::Smoke},
        {&menu.metalCourtainIcon, PerkId::MetalCourtain},
        {&menu.betterDurabilityIcon, PerkId::BetterDurablity},
        {&menu.focusIcon, PerkId::Focus},
    }};
    for (const auto& [field, id] : icons) *field = ShotMenuViewIcons::Perk(id);

    panel.SetActive(false);
    return menu;
}

}  // namespace content
