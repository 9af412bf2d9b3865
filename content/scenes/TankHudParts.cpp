/*
 * Builds the world-space panel that rides on a tank, with its health bar, reload bar, damage icons
 * and status icons. BuildTankHudParts makes one canvas as a child of the tank, so the panel moves
 * with it, and hangs these pieces under it. Nothing is animated here: the icons start hidden, and
 * HealthBar is handed the image, text and tank it works with. The player flag only picks the bar's
 * colour and whether a target button is added.
 */
#include "scenes/TankHudParts.h"

#include <array>

#include "battle/HealthBar.h"
#include "battle/TankScript.h"
#include "core/Engine.h"
#include "scenes/BattleLayers.h"
#include "scenes/ShotMenuView.h"
#include "scenes/UiBuilder.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/RectTransform.h"
#include "ui/UiStyle.h"

namespace content {

namespace {

constexpr float kHudW = 240, kHudH = 150;
constexpr float kIcon = 44;

struct IconLook {
    const char* name;
    const char* letter;
    engine::Color color;
};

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

// A round icon with a letter, as status and damage markers read at a glance.
engine::GameObject& Icon(UiBuilder& ui, engine::GameObject& parent, const IconLook& look, float x, float y) {
    engine::GameObject& o = ui.Box(parent, look.name, x, y, kIcon, kIcon);
    // Radius 22 is half of kIcon, which turns the square into a disc; if one changes, the other
    // has to follow.
    engine::UiStyle::MakeRounded(o.AddComponent<engine::Image>(), look.color, 22);
    auto& letter = ui.Text(o, "Letter", 0, 0, kIcon, kIcon, look.letter, 28, true);
    letter.color = engine::UiStyle::kBackground;
    return o;
}

// The timer over a damage icon: a dark sweep that shrinks as the repair nears its end.
void Timer(UiBuilder& ui, engine::GameObject& parent, const char* name, float x, float y) {
    auto& timer = ui.Fill(parent, name, x, y, kIcon, kIcon, engine::Color::Hex(0x000000, 0.55f));
    timer.fillMethod = engine::Image::FillMethod::Radial360;
    // Starts empty, so no dark sweep shows at first. The timer is a sibling of the icon, so hiding
    // the icon does not hide it.
    timer.fillAmount = 0;
    timer.raycastTarget = false;
}

}  // namespace

void BuildTankHudParts(engine::Engine& e, engine::GameObject& tank, bool player) {
    UiBuilder ui(e);
    // In the tank's own frame +y points away from the other side, so the bars sit toward the screen's edge.
    engine::GameObject& hud = WorldCanvas(e, tank, "Hud", 0.8f, {kHudW, kHudH}, 0);

    engine::GameObject& bar = ui.Box(hud, "HealthBar", 0, 0, kHudW, 40);
    auto& track = bar.AddComponent<engine::Image>();
    engine::UiStyle::MakeRounded(track, engine::UiStyle::kPanel, 10);
    // Inset by 4 on every side of the 240 by 40 track, so it is 232 wide and 32 high and the track
    // shows as a rim.
    auto& fill = ui.Fill(bar, "HPFill", 4, 4, kHudW - 8, 32, player ? engine::UiStyle::kGood : engine::UiStyle::kBad);
    fill.fillMethod = engine::Image::FillMethod::Horizontal;
    auto& text = ui.Text(bar, "HPText", 0, 0, kHudW, 40, "", 26, true);
    auto& health = bar.AddComponent<HealthBar>();
    health.hpBarImg = fill;
    health.hpText = text;
    // Looked up once, here, so the TankScript has to be on the tank before this function runs.
    health.tank = tank.GetComponent<TankScript>();

    ui.Fill(hud, "ReloadTrack", 0, 46, kHudW, 12, engine::UiStyle::kPanelEdge).raycastTarget = false;
    auto& reload = ui.Fill(hud, "RTDisplay", 0, 46, kHudW, 12, engine::UiStyle::kMoney);
    reload.fillMethod = engine::Image::FillMethod::Horizontal;
    reload.raycastTarget = false;

    static constexpr std::array<IconLook, 3> kDamage{{{"TankInFireImage", "F", engine::UiStyle::kDamage},
                                                     {"AmmorackHitImage", "A", engine::UiStyle::kBad},
                                                     {"GunDestroyedImage", "G", engine::Color::Hex(0xB0B4A8)}}};
    // Paired with kDamage by index. The loop is bounded by kDamage alone, so a longer kDamage
    // without a matching name here would read past the end.
    static constexpr std::array<const char*, 3> kTimers{"TankInFireImagePattern", "AmmorackHitImagePattern",
                                                        "GunDestroyedImagePattern"};
    for (size_t i = 0; i < kDamage.size(); ++i) {
        // Left to right with a gap of 8: x is 0, 52 and 104.
        const float x = static_cast<float>(i) * (kIcon + 8);
        Icon(ui, hud, kDamage[i], x, 66).SetActive(false);
        Timer(ui, hud, kTimers[i], x, 66);
    }
    static constexpr std::array<IconLook, 6> kStatus{{{"monkey-wrench", "R", engine::UiStyle::kGood},
                                                     {"Sheeld", "S", engine::Color::Hex(0x6FB7E8)},
                                                     {"BetterDurability", "D", engine::Color::Hex(0x9BB0C8)},
                                                     {"inspiration", "I", engine::UiStyle::kPremium},
                                                     {"focus", "A", engine::Color::Hex(0xE8E4D8)},
                                                     {"stun", "!", engine::Color::Hex(0xC58BE8)}}};
    for (size_t i = 0; i < kStatus.size(); ++i) {
        // Right to left with a gap of 4. The final + 4 drops the gap beside the edge: the first
        // icon sits at 240 - 48 + 4 = 196 and ends at 240.
        const float x = kHudW - static_cast<float>(i + 1) * (kIcon + 4) + 4;
        Icon(ui, hud, kStatus[i], x, 104).SetActive(false);
    }

    if (!player) BuildTargetButton(e, tank);
}

}  // namespace content
