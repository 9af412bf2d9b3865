#include "scenes/battle/TankHudParts.h"

#include <array>

#include "battle/tank/HealthBar.h"
#include "battle/tank/TankScript.h"
#include "core/Engine.h"
#include "render/Sprite.h"
#include "scenes/battle/BattleFieldLayout.h"
#include "scenes/battle/BattleLayers.h"
#include "scenes/battle/TankHudIcons.h"
#include "scenes/shell/UiBuilder.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Column.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/RectTransform.h"
#include "ui/UiStyle.h"

namespace content {

namespace {

using engine::LayoutRect;

constexpr float kHudW = 240;
constexpr float kBarH = 40, kReloadH = 12, kIcon = 48, kGap = 6;
constexpr float kHudH = kBarH + kGap + kReloadH + kGap + kIcon;
static_assert(kHudH == BattleFieldLayout::kHudHeight, "the field's layout keeps the shot menu clear of it");
// The HUD sits on the field's side of its tank, just clear of the longest hull: toward the top
// and bottom edges a drifting tank would carry it off the screen or under the top bar.
constexpr float kHudOffset = BattleFieldLayout::kHudClearance + kHudH / BattleFieldLayout::kCanvasPerUnit / 2;

constexpr std::array<const char*, 3> kDamageIcons{"TankInFireImage", "AmmorackHitImage", "GunDestroyedImage"};
constexpr std::array<const char*, 3> kDamageTimers{"TankInFireImagePattern", "AmmorackHitImagePattern",
                                                   "GunDestroyedImagePattern"};
constexpr std::array<const char*, 6> kStatusIcons{"monkey-wrench", "Sheeld", "BetterDurability",
                                                  "inspiration",   "focus",  "stun"};

engine::GameObject& WorldCanvas(engine::Engine& e, engine::GameObject& parent, const char* name, float y,
                                engine::Vec2 size, int order) {
    engine::GameObject& o = e.CreateGameObject(name, &parent);
    o.transform().localPosition = {0, y, 0};
    o.AddComponent<engine::RectTransform>();
    auto& canvas = o.AddComponent<engine::Canvas>();
    canvas.worldSpace = true;
    canvas.worldSize = size;
    canvas.sortingLayer = kHudLayer;
    canvas.sortingOrder = order;
    return o;
}

engine::GameObject& Icon(UiBuilder& ui, engine::GameObject& row, const char* name,
                         const TankHudIcons::Picture& picture) {
    engine::GameObject& o = ui.Box(row, name, LayoutRect::Sized(kIcon, kIcon));
    auto& image = o.AddComponent<engine::Image>();
    image.generated = picture;
    image.raycastTarget = false;
    o.SetActive(false);
    return o;
}

// The timer over a damage icon: a dark sweep that shrinks as the repair nears its end.
void Timer(UiBuilder& ui, engine::GameObject& icon, const char* name) {
    auto& timer = ui.Fill(icon, name, LayoutRect::Sized(kIcon, kIcon), engine::Color::Hex(0x000000, 0.5f));
    timer.generated = TankHudIcons::Disc();
    timer.fillMethod = engine::Image::FillMethod::Radial360;
    timer.fillAmount = 0;
    timer.raycastTarget = false;
}

void ReadyRing(engine::Engine& e, engine::GameObject& tankReady) {
    engine::GameObject& o = e.CreateGameObject("ReadyRing", &tankReady);
    auto& ring = o.AddComponent<engine::Sprite>();
    ring.size = {1.45f, 1.45f};
    ring.color = engine::Color::Hex(0xF2D231, 0.95f);
    ring.sortingLayer = kMarksLayer;
    ring.textureSource = TankHudIcons::ReadyRing();
}

}  // namespace

void BuildTankHudParts(engine::Engine& e, engine::GameObject& tank, bool player) {
    UiBuilder ui(e);
    // In the tank's own frame "ahead", toward the other side, is -y for both sides.
    engine::GameObject& hud = WorldCanvas(e, tank, "Hud", -kHudOffset, {kHudW, kHudH}, 0);
    // The health bar is nearest the tank, the icons farthest: the player's HUD is above its tank,
    // so it stacks from the foot.
    engine::Column column(LayoutRect::Sized(kHudW, kHudH), kGap);
    auto next = [&](float height) { return player ? column.TakeBottom(height) : column.Take(height); };
    const engine::RectF barRect = next(kBarH);
    const engine::RectF reloadRect = next(kReloadH);
    const engine::RectF iconsRect = next(kIcon);

    engine::GameObject& bar = ui.Box(hud, "HealthBar", barRect);
    auto& track = bar.AddComponent<engine::Image>();
    engine::UiStyle::MakeRounded(track, engine::UiStyle::kPanel, 10);
    auto& fill = ui.Fill(bar, "HPFill", LayoutRect::Inset(LayoutRect::Local(barRect), 4),
                         player ? engine::UiStyle::kGood : engine::UiStyle::kBad);
    fill.fillMethod = engine::Image::FillMethod::Horizontal;
    auto& text = ui.Text(bar, "HPText", LayoutRect::Local(barRect), "", 28, true);
    auto& health = bar.AddComponent<HealthBar>();
    health.hpBarImg = fill;
    health.hpText = text;
    health.tank = tank.GetComponent<TankScript>();

    auto& reloadTrack = ui.Fill(hud, "ReloadTrack", reloadRect, engine::UiStyle::kPanel);
    reloadTrack.raycastTarget = false;
    auto& reload = ui.Fill(hud, "RTDisplay", LayoutRect::Inset(reloadRect, 2), engine::UiStyle::kMoney);
    reload.fillMethod = engine::Image::FillMethod::Horizontal;
    reload.raycastTarget = false;

    // Critical hits first, then statuses; the tank's view packs the shown ones into a centred row.
    engine::GameObject& row = ui.Box(hud, "Icons", iconsRect);
    for (size_t i = 0; i < kDamageIcons.size(); ++i) {
        engine::GameObject& icon = Icon(ui, row, kDamageIcons[i], TankHudIcons::Damage(kDamageIcons[i]));
        Timer(ui, icon, kDamageTimers[i]);
    }
    for (const char* name : kStatusIcons) Icon(ui, row, name, TankHudIcons::Status(name));

    if (auto* tankReady = tank.transform().Find("tankReady")) ReadyRing(e, tankReady->gameObject());
}

}  // namespace content
