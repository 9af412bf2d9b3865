/*
 * Builds a computer tank's target button: a world-space canvas hung on the tank, the reticle and
 * selected mark drawn in it, and the components that run them. The pictures take no taps; three
 * invisible child areas do, and a TargetHitArea keeps them on the hull, turret and barrel. A tap
 * on one goes to the button above it, whose listener has the TankSelectionScript switch its state.
 * The tank's pieces must exist before the build, since they are looked up once, here.
 */
#include "scenes/battle/TargetButtonView.h"

#include "battle/shotmenu/TankSelectionScript.h"
#include "core/Engine.h"
#include "scenes/battle/BattleFieldLayout.h"
#include "scenes/battle/BattleLayers.h"
#include "scenes/battle/ShotMenuViewIcons.h"
#include "scenes/battle/TargetHitArea.h"
#include "scenes/shell/UiBuilder.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/LayoutRect.h"
#include "ui/MainAction.h"
#include "ui/RectTransform.h"
#include "ui/UiStyle.h"
#include "ui/Widget.h"

namespace content {

namespace {

// The world canvas is a box this big round the tank; the areas may reach past it.
constexpr float kCanvas = 384;

// Falling back to the tank keeps the reference filled: TargetHitArea skips an area whose piece is
// null, which would leave it at zero size.
engine::GameObject& Piece(engine::GameObject& tank, const char* name) {
    engine::Transform* t = tank.transform().Find(name);
    return t ? t->gameObject() : tank;
}

engine::RectTransform& Area(UiBuilder& ui, engine::GameObject& button, const char* name) {
    // Zero size is only the start; TargetHitArea::Fit sets the real rectangle, in the button's
    // frame.
    engine::GameObject& o = ui.Box(button, name, engine::LayoutRect::Sized(0, 0));
    // Invisible: a widget that draws nothing and takes the taps for the button above it.
    o.AddComponent<engine::Widget>();
    return *o.GetComponent<engine::RectTransform>();
}

}  // namespace

TankSelectionScript& TargetButtonView::Build(engine::Engine& e, engine::GameObject& tank,
                                             const TankArt::Outline& outline, engine::Vec2 artSize) {
    UiBuilder ui(e);
    engine::GameObject& target = e.CreateGameObject("Target", &tank);
    target.AddComponent<engine::RectTransform>();
    auto& canvas = target.AddComponent<engine::Canvas>();
    canvas.worldSpace = true;
    canvas.worldSize = {kCanvas, kCanvas};
    canvas.sortingLayer = kHudLayer;
    canvas.sortingOrder = 1;

    // Centred in the canvas: (384 - 168) / 2 puts its corner at 108, 108.
    const engine::RectF reticle =
        engine::LayoutRect::Centred(engine::LayoutRect::Sized(kCanvas, kCanvas), kReticle, kReticle);
    engine::GameObject& button = ui.Box(target, "TankSelectButton", reticle);
    auto& ring = button.AddComponent<engine::Image>();
    ring.generated = ShotMenuViewIcons::Reticle();
    ring.raycastTarget = false;
    auto& b = button.AddComponent<engine::Button>();
    b.colors.normal = engine::Color::Hex(0xF0664F, 0.95f);
    b.colors.pressed = engine::Color::Hex(0xFFB199);
    b.colors.disabled = engine::Color::Hex(0x7C847D, 0.6f);
    b.tintLabel = false;
    // Taps land on the areas kept on the drawn tank, not on the reticle's square.
    b.raycastTarget = false;

    auto& mark = ui.Fill(button, "Selected", engine::LayoutRect::Local(reticle), engine::UiStyle::kMoney);
    mark.generated = ShotMenuViewIcons::SelectedMark();
    mark.raycastTarget = false;

    auto& fit = target.AddComponent<TargetHitArea>();
    fit.hull = Piece(tank, "hullRenderer");
    fit.turret = Piece(tank, "turret");
    fit.artSize = artSize;
    fit.outline = outline;
    fit.margin = BattleFieldLayout::kTapMargin;
    fit.button = *button.GetComponent<engine::RectTransform>();
    fit.hullArea = Area(ui, button, "HullArea");
    fit.turretArea = Area(ui, button, "TurretArea");
    fit.barrelArea = Area(ui, button, "BarrelArea");

    auto& selection = target.AddComponent<TankSelectionScript>();
    selection.TankSelectButton = button;
    selection.tankSelectedImg = mark.gameObject();
    selection.MasinObject = tank;
    // Captures a Ref and checks it, so a press after the selection script is gone does nothing.
    b.AddListener([s = engine::Ref<TankSelectionScript>(selection)] {
        if (TankSelectionScript* t = s.get()) t->SwitchButtonStatus();
    });
    // The targets are what the player's turn asks for: the keys start on one of them.
    engine::MainAction::Mark(button);
    button.SetActive(false);
    return selection;
}

// The full box at art size 1 x 1 gives corners from -0.5 to 0.5 round each piece, before the
// margin. Turret and barrel areas coincide, as both follow the turret with the same box.
TankSelectionScript& TargetButtonView::Build(engine::Engine& e, engine::GameObject& tank) {
    const engine::RectF whole{0, 0, 1, 1};
    return Build(e, tank, {whole, whole, whole}, {1, 1});
}

}  // namespace content
