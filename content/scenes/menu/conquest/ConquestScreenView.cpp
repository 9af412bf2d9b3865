#include "scenes/menu/conquest/ConquestScreenView.h"

#include "core/GameObject.h"
#include "scenes/menu/conquest/ConquestMapTouch.h"
#include "scenes/shell/UiBuilder.h"
#include "ui/Button.h"
#include "ui/Column.h"
#include "ui/Image.h"
#include "ui/InputBlocker.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/RectTransform.h"
#include "ui/Row.h"
#include "ui/UiStyle.h"

namespace content {

using engine::LayoutRect;
using engine::UiStyle;

namespace {

constexpr float kBarH = 120, kCloseW = 288, kMoneyW = 360, kZoomSize = 144;
// The bands behind the top bar and the zoom buttons, so they read over any region.
constexpr float kBandAlpha = 0.78f;

}  // namespace

ConquestScreenView::Parts ConquestScreenView::Build(UiBuilder& ui) {
    Parts parts{};
    engine::GameObject& screen = ui.Canvas(kName, kSortingOrder);
    parts.screen = &screen;

    // Under everything else on the screen: taps that reach it fall on the map.
    auto& surface = ui.Fill(screen, "MapTouch", LayoutRect::Canvas(), engine::Color::Clear());
    parts.touch = &surface.gameObject().AddComponent<ConquestMapTouch>();

    const engine::RectF safe = LayoutRect::Safe();
    const float barBottom = safe.y + kBarH + UiStyle::kGrid;
    auto& top = ui.Fill(screen, "TopBand", {0, 0, LayoutRect::Canvas().w, barBottom},
                        UiStyle::kBackground.WithAlpha(kBandAlpha));
    top.raycastTarget = true;
    engine::Row bar({safe.x, safe.y, safe.w, kBarH});
    parts.close = &ui.Button(screen, "Close", bar.Take(kCloseW), "\u25C0  CLOSE", nullptr, false);
    auto& money = ui.Text(screen, "Money", bar.TakeRight(kMoneyW), "", UiStyle::kPanelTitleSize, true);
    money.alignment = engine::Label::Align::Right;
    money.color = UiStyle::kMoney;
    parts.money = &money;
    ui.Text(screen, "Title", bar.Rest(), "CONQUEST", UiStyle::kPanelTitleSize, true);

    // Zoom at the foot, on the right, out of the thumb's way of the map.
    const float footTop = safe.y + safe.h - kZoomSize;
    auto& foot = ui.Fill(screen, "FootBand", {0, footTop - UiStyle::kGrid, LayoutRect::Canvas().w, 0},
                         UiStyle::kBackground.WithAlpha(kBandAlpha));
    foot.rectTransform().SetRect(
        {0, footTop - UiStyle::kGrid, LayoutRect::Canvas().w, LayoutRect::Canvas().h - footTop + UiStyle::kGrid});
    engine::Row zoom({safe.x, footTop, safe.w, kZoomSize});
    parts.zoomIn = &ui.Button(screen, "ZoomIn", zoom.TakeRight(kZoomSize), "+", nullptr, false);
    parts.zoomOut = &ui.Button(screen, "ZoomOut", zoom.TakeRight(kZoomSize), "\u2212", nullptr, false);
    parts.zoomIn->label()->fontSize = UiStyle::kScreenTitleSize;
    parts.zoomOut->label()->fontSize = UiStyle::kScreenTitleSize;
    auto& hint = ui.Text(screen, "Hint", zoom.Rest(), "Tap a territory to attack or defend it", UiStyle::kSmallSize);
    hint.alignment = engine::Label::Align::Left;
    hint.color = UiStyle::kDisabledText;

    screen.SetActive(false);
    return parts;
}

void ConquestScreenView::BuildOverlays(UiBuilder& ui, Parts& parts) {
    const engine::RectF safe = LayoutRect::Safe();
    // Popups stand centred above the bottom third.
    parts.popupAnchor = &ui.Box(*parts.screen, "PopupPos", {60, 1100, 960, 160});

    // While an attack is shown nothing on the screen can be pressed; a strip over the foot says why,
    // clear of the territories' badges.
    engine::GameObject& block = ui.Box(*parts.screen, "UIBlock", LayoutRect::Canvas());
    block.AddComponent<engine::InputBlocker>().dim = engine::Color::Black().WithAlpha(0.15f);
    const float footTop = safe.y + safe.h - kZoomSize - UiStyle::kGrid;
    const engine::RectF stripRect{0, footTop, LayoutRect::Canvas().w, LayoutRect::Canvas().h - footTop};
    auto& strip = ui.Fill(block, "Strip", stripRect, UiStyle::kBackground);
    strip.raycastTarget = false;
    ui.Text(block, "Text", stripRect, "ATTACK UNDER WAY...", UiStyle::kPanelTitleSize, true).color = UiStyle::kDamage;
    block.SetActive(false);
    parts.uiBlock = &block;
}

}  // namespace content
