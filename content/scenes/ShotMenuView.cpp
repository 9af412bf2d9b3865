/*
 * Builds the shot menu, a panel with two shot buttons above two perk buttons, and the target
 * button that sits on a tank. BuildShotMenuView makes the widgets and then hands them, with gauge
 * colours and perk icons, to ShootMenuScript, whose request methods the buttons call.
 * PerkButtonLook goes on arranging the perk buttons from their own state. BuildTargetButton wires
 * one tank's button to a TankSelectionScript in the same way. Both functions leave what they built
 * hidden.
 */
#include "scenes/ShotMenuView.h"

#include <array>
#include <string>

#include "battle/ShootMenuScript.h"
#include "battle/TankSelectionScript.h"
#include "core/Component.h"
#include "core/Engine.h"
#include "data/PerkId.h"
#include "scenes/BattleLayers.h"
#include "scenes/ShotMenuViewIcons.h"
#include "scenes/UiBuilder.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/RectTransform.h"
#include "ui/UiStyle.h"

namespace content {

namespace {

using Gauge = ShotMenuViewIcons::Gauge;

// The free strip between the two rows: a computer tank drifts down to world y 1.8 with its HUD
// under it (to canvas 856), a player tank up to -2.3 with its HUD over it (from canvas 1160).
// The panel fits between the two in the worst case, so it never hides a tank's health bar.
constexpr float kPanelX = 48, kPanelY = 864, kPanelW = 984;
// Two buttons and three gaps fill the panel's width: (984 - 36) / 2 = 474 for each button.
constexpr float kPad = 12, kButtonW = (kPanelW - 3 * kPad) / 2, kButtonH = 120;
// This makes 36 + 240 = 276, so the panel runs from 864 to 1140 and clears both limits given
// above, 856 and 1160. A taller button soon uses up the 20 units left.
constexpr float kPanelH = kPad * 3 + kButtonH * 2;
// Inside a button: the name on top, the three gauges under it.
constexpr float kLabelTop = 6, kLabelH = 54;
// The label ends at 60 and the gauges run from 62 to 114, which leaves 6 units below them, as much
// as above the label.
constexpr float kGauge = 52, kGaugeTop = 62;
constexpr float kShotGaugeGap = 36, kPerkGaugeGap = 24;
// Perk buttons: the perk's badge on the left, its name and gauges beside it.
constexpr float kBadge = 96, kSide = 120, kInset = 12;
// The empty part of a gauge: a dark shade that still reads on both button colours.
constexpr engine::Color kGaugeBack = engine::Color::Hex(0x1E2420, 0.55f);
constexpr float kTarget = 240;

// The two stacked images of one gauge, kept only while the menu is being wired; the struct owns
// neither.
struct GaugeImages {
    engine::Image* back;
    engine::Image* fill;
};

// Lays two images of the same shape on the same spot. The fill is made second so that it covers
// the dark back, and because it fills vertically, the back shows where the fill is missing.
GaugeImages GaugeAt(UiBuilder& ui, engine::GameObject& button, const char* name, Gauge gauge, float x, float y) {
    const ShootMenuPicture shape = ShotMenuViewIcons::GaugeShape(gauge);
    auto& back = ui.Fill(button, name, x, y, kGauge, kGauge, kGaugeBack);
    back.generated = shape;
    // Neither image takes presses, so a touch on a gauge still reaches the button under it.
    back.raycastTarget = false;
    auto& fill = ui.Fill(button, std::string(name) + "_Fill", x, y, kGauge, kGauge, engine::UiStyle::kGood);
    fill.generated = shape;
    fill.fillMethod = engine::Image::FillMethod::Vertical;
    fill.raycastTarget = false;
    return {&back, &fill};
}

// Three gauges in a row: aim, damage, penetration.
std::array<GaugeImages, 3> Gauges(UiBuilder& ui, engine::GameObject& button, float x, float y, float gap) {
    // Callers rely on this order when they index the result with 0, 1 and 2. With a gap of 36 the
    // gauges start at x, x + 88 and x + 176.
    return {GaugeAt(ui, button, "aimImg", Gauge::Aim, x, y),
            GaugeAt(ui, button, "dmgImg", Gauge::Damage, x + kGauge + gap, y),
            GaugeAt(ui, button, "penImg", Gauge::Penetration, x + 2 * (kGauge + gap), y)};
}

// Column and row count from 0. Column 1 starts at 12 + 486 = 498 and ends at 972, and row 1 runs
// from 144 to 264, so both stop 12 units short of the panel's edge.
engine::Button& Choice(UiBuilder& ui, engine::GameObject& panel, const char* name, int column, int row,
                       const std::string& text, bool primary, std::function<void()> onClick) {
    const float x = kPad + static_cast<float>(column) * (kButtonW + kPad);
    const float y = kPad + static_cast<float>(row) * (kButtonH + kPad);
    if (!primary) {
        // A thin edge round a perk button, so one that cannot be pressed still reads as a
        // button on the dark panel.
        constexpr float kEdge = 4;
        // Made before the button, so the button lies on top and only a rim of 4 units shows.
        auto& edge = ui.Fill(panel, std::string(name) + "Edge", x - kEdge, y - kEdge, kButtonW + 2 * kEdge,
                             kButtonH + 2 * kEdge, engine::UiStyle::kPanelEdge);
        // The corner radius grows by the same 4 units as the rectangle, so the rim keeps an even
        // width round the corners.
        engine::UiStyle::MakeRounded(edge, engine::UiStyle::kPanelEdge,
                                     static_cast<int>(engine::UiStyle::kCornerRadius) + 4);
        edge.raycastTarget = false;
    }
    engine::Button& b = ui.Button(panel, name, x, y, kButtonW, kButtonH, text, std::move(onClick), primary);
    return b;
}

// The label sits in the top part of the button, over the gauges.
void PlaceLabel(engine::Button& b, float x, float w) {
    // A button without a label is left as it is.
    if (engine::Label* l = b.label()) {
        l->rectTransform().SetRect(x, kLabelTop, w, kLabelH);
        l->fontSize = engine::UiStyle::kBodySize;
    }
}

// How a perk button reads in each state: a perk that cannot be used shows its badge faded, and
// a name without gauges under it (cooldown, no perk, a perk with nothing to grade) is centred in
// the button rather than left hanging over an empty strip.
class PerkButtonLook : public engine::Component {
public:
    // BuildShotMenuView fills these references after adding the component, and LateUpdate tests
    // each one before using it.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> badge;
    engine::Ref<engine::Image> aimGauge;

    // Works the layout out again on every call from what is enabled at that moment, so whoever
    // switches the badge or the gauges need not report it.
    void LateUpdate() override {
        engine::Button* b = button.get();
        engine::Label* label = b ? b->label() : nullptr;
        if (!b || !label) return;
        if (engine::Image* i = badge.get()) i->color = engine::Color::White().WithAlpha(b->interactable ? 1.f : 0.45f);
        const bool hasBadge = badge && badge->enabled();
        // The aim gauge stands for all three: a button showing another gauge without it would be
        // laid out as if it had none.
        const bool hasGauges = aimGauge && aimGauge->enabled();
        const float x = hasBadge ? kSide : kInset;
        // The label gets 474 - 120 - 12 = 342 units beside a badge and 450 without one.
        const float w = kButtonW - x - kInset;
        if (hasGauges) {
            label->rectTransform().SetRect(x, kLabelTop, w, kLabelH);
        } else {
            label->rectTransform().SetRect(x, 0, w, kButtonH);
        }
    }
};

}  // namespace

engine::GameObject& BuildShotMenuView(engine::Engine& e, engine::GameObject& canvas) {
    UiBuilder ui(e);
    engine::GameObject& menuObject = e.CreateGameObject("ShootMenu");
    auto& menu = menuObject.AddComponent<ShootMenuScript>();
    engine::Ref<ShootMenuScript> m(menu);
    // Makes a click handler out of a ShootMenuScript method. The handler holds a reference, not a
    // bare pointer, and tests it on each click, so a click that finds no script does nothing.
    auto request = [m](void (ShootMenuScript::*what)()) {
        return [m, what] {
            if (ShootMenuScript* s = m.get()) (s->*what)();
        };
    };

    engine::Image& panelImage = ui.Panel(canvas, "ShootPanel", kPanelX, kPanelY, kPanelW, kPanelH);
    engine::GameObject& panel = panelImage.gameObject();
    menu.panel = panel;

    engine::Button& safe =
        Choice(ui, panel, "SS_button", 0, 0, "SHOT", true, request(&ShootMenuScript::SafeShootRequest));
    // The strong shot is wired to PreciseShootRequest and stored in PS_button; the PreciseShoot
    // perk is a separate thing with its own icon below.
    engine::Button& strong =
        Choice(ui, panel, "PS_button", 1, 0, "STRONG SHOT", true, request(&ShootMenuScript::PreciseShootRequest));
    engine::Button& perk1 =
        Choice(ui, panel, "PerkBtn1", 0, 1, "NO PERK", false, request(&ShootMenuScript::Perk1Request));
    engine::Button& perk2 =
        Choice(ui, panel, "PerkBtn2", 1, 1, "NO PERK", false, request(&ShootMenuScript::Perk2Request));
    menu.SS_button = safe.gameObject();
    menu.PS_button = strong.gameObject();
    menu.perk1_button = perk1.gameObject();
    menu.perk2_button = perk2.gameObject();

    // Centres the row of gauges: 3 x 52 + 2 x 36 = 228, so it starts at (474 - 228) / 2 = 123.
    const float shotGaugesX = (kButtonW - (3 * kGauge + 2 * kShotGaugeGap)) / 2;
    for (engine::Button* b : {&safe, &strong}) PlaceLabel(*b, 0, kButtonW);
    const auto safeGauges = Gauges(ui, safe.gameObject(), shotGaugesX, kGaugeTop, kShotGaugeGap);
    const auto strongGauges = Gauges(ui, strong.gameObject(), shotGaugesX, kGaugeTop, kShotGaugeGap);
    // The script gets only the fills of the shot buttons. For the perk buttons it gets the backs
    // as well, so that it can reach both images of a gauge there.
    menu.safeShootAIM_Fill = *safeGauges[0].fill;
    menu.safeShootDMG_Fill = *safeGauges[1].fill;
    menu.safeShootPEN_Fill = *safeGauges[2].fill;
    menu.strongShootAIM_Fill = *strongGauges[0].fill;
    menu.strongShootDMG_Fill = *strongGauges[1].fill;
    menu.strongShootPEN_Fill = *strongGauges[2].fill;

    for (engine::Button* b : {&perk1, &perk2}) PlaceLabel(*b, kSide, kButtonW - kSide - kInset);
    // The badge is centred in height, and (120 - 96) / 2 = 12 equals its inset from the left.
    // White leaves the picture's own colours as they are; PerkButtonLook later changes only the
    // alpha.
    auto badge = [&](engine::Button& b) -> engine::Image& {
        auto& img = ui.Fill(b.gameObject(), "mainImg", kInset, (kButtonH - kBadge) / 2, kBadge, kBadge,
                            engine::Color{1, 1, 1, 1});
        img.raycastTarget = false;
        img.preserveAspect = true;
        return img;
    };
    // Centres the gauges in the space beside the badge: they take 204 of 342 units, so they start
    // at 120 + 69 = 189.
    const float perkGaugesX = kSide + (kButtonW - kSide - kInset - (3 * kGauge + 2 * kPerkGaugeGap)) / 2;
    menu.firstPerkBtn_mainImg = badge(perk1);
    menu.secondPerkBtn_mainImg = badge(perk2);
    const auto g1 = Gauges(ui, perk1.gameObject(), perkGaugesX, kGaugeTop, kPerkGaugeGap);
    const auto g2 = Gauges(ui, perk2.gameObject(), perkGaugesX, kGaugeTop, kPerkGaugeGap);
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
    // Runs after the gauges exist, because the component needs the aim gauge's back to tell
    // whether gauges are shown.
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

    // Pairs each icon field with its perk. The count is written out: a thirteenth row does not
    // compile until it is raised, and a count above the number of rows would leave null field
    // pointers for the loop below to write through.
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

    // The panel starts hidden. The script sits on the separate ShootMenu object, so hiding the
    // panel does not switch the script off too.
    panel.SetActive(false);
    return panel;
}

// Hangs a world-space canvas on the tank as a child, so the button goes where the tank goes. The
// canvas and the button share the size kTarget, so the button covers the whole canvas.
void BuildTargetButton(engine::Engine& e, engine::GameObject& tank) {
    UiBuilder ui(e);
    engine::GameObject& target = e.CreateGameObject("Target", &tank);
    target.AddComponent<engine::RectTransform>();
    auto& canvas = target.AddComponent<engine::Canvas>();
    canvas.worldSpace = true;
    canvas.worldSize = {kTarget, kTarget};
    canvas.sortingLayer = kHudLayer;
    // Puts the target above canvases of a lower order on the same layer.
    canvas.sortingOrder = 1;

    engine::GameObject& button = ui.Box(target, "TankSelectButton", 0, 0, kTarget, kTarget);
    auto& ring = button.AddComponent<engine::Image>();
    ring.generated = ShotMenuViewIcons::Reticle();
    auto& b = button.AddComponent<engine::Button>();
    b.colors.normal = engine::Color::Hex(0xF0664F, 0.95f);
    b.colors.pressed = engine::Color::Hex(0xFFB199);
    b.colors.disabled = engine::Color::Hex(0x7C847D, 0.6f);
    b.tintLabel = false;

    // A child of the button, so it disappears along with it. It covers the whole ring, so it must
    // let presses through or a marked tank could not be pressed again.
    auto& mark = ui.Fill(button, "Selected", 0, 0, kTarget, kTarget, engine::UiStyle::kMoney);
    mark.generated = ShotMenuViewIcons::SelectedMark();
    mark.raycastTarget = false;

    auto& selection = target.AddComponent<TankSelectionScript>();
    selection.TankSelectButton = button;
    selection.tankSelectedImg = mark.gameObject();
    selection.MasinObject = tank;
    // The listener tests its reference on each press, like the menu's handlers.
    b.AddListener([s = engine::Ref<TankSelectionScript>(selection)] {
        if (TankSelectionScript* t = s.get()) t->SwitchButtonStatus();
    });
    // Only the button is switched off. The script is on the parent object, which stays active and
    // can bring the button back.
    button.SetActive(false);
}

}  // namespace content
