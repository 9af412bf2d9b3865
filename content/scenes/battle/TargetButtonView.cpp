#include "scenes/battle/TargetButtonView.h"

#include "battle/TankSelectionScript.h"
#include "core/Engine.h"
#include "scenes/battle/BattleLayers.h"
#include "scenes/battle/ShotMenuViewIcons.h"
#include "scenes/shell/UiBuilder.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/LayoutRect.h"
#include "ui/RectTransform.h"
#include "ui/UiStyle.h"

namespace content {

namespace {
constexpr float kTarget = 240;
}

TankSelectionScript& TargetButtonView::Build(engine::Engine& e, engine::GameObject& tank) {
    UiBuilder ui(e);
    engine::GameObject& target = e.CreateGameObject("Target", &tank);
    target.AddComponent<engine::RectTransform>();
    auto& canvas = target.AddComponent<engine::Canvas>();
    canvas.worldSpace = true;
    canvas.worldSize = {kTarget, kTarget};
    canvas.sortingLayer = kHudLayer;
    canvas.sortingOrder = 1;

    const engine::RectF whole = engine::LayoutRect::Sized(kTarget, kTarget);
    engine::GameObject& button = ui.Box(target, "TankSelectButton", whole);
    auto& ring = button.AddComponent<engine::Image>();
    ring.generated = ShotMenuViewIcons::Reticle();
    auto& b = button.AddComponent<engine::Button>();
    b.colors.normal = engine::Color::Hex(0xF0664F, 0.95f);
    b.colors.pressed = engine::Color::Hex(0xFFB199);
    b.colors.disabled = engine::Color::Hex(0x7C847D, 0.6f);
    b.tintLabel = false;

    auto& mark = ui.Fill(button, "Selected", whole, engine::UiStyle::kMoney);
    mark.generated = ShotMenuViewIcons::SelectedMark();
    mark.raycastTarget = false;

    auto& selection = target.AddComponent<TankSelectionScript>();
    selection.TankSelectButton = button;
    selection.tankSelectedImg = mark.gameObject();
    selection.MasinObject = tank;
    b.AddListener([s = engine::Ref<TankSelectionScript>(selection)] {
        if (TankSelectionScript* t = s.get()) t->SwitchButtonStatus();
    });
    button.SetActive(false);
    return selection;
}

}  // namespace content
