/*
 * Builds the tutorial overlay: a dimmed full-canvas button, a text box near the foot of the safe
 * area and a sample badge with captions. The root carries both the dim image and the button, and
 * the panels above it decline raycasts so that taps on them still reach it. Root and explanation
 * are switched off separately, so showing the root alone brings up the text without the picture.
 */
#include "scenes/menu/conquest/CQToutorialView.h"

#include "art/ConquestMapArt.h"
#include "core/GameObject.h"
#include "scenes/menu/conquest/TerritoryMapLook.h"
#include "scenes/shell/UiBuilder.h"
#include "ui/Button.h"
#include "ui/Column.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/Row.h"
#include "ui/UiStyle.h"

namespace content {

using engine::LayoutRect;
using engine::UiStyle;

namespace {

constexpr float kBoxH = 528, kHintH = 48;
constexpr float kBadgeW = 312, kBadgeH = 192, kCaptionH = 96;

engine::Label& Caption(UiBuilder& ui, engine::GameObject& parent, const char* name, engine::RectF r, const char* text,
                       engine::Color color) {
    auto& c = ui.Text(parent, name, r, text, UiStyle::kSmallSize, true);
    c.alignment = engine::Label::Align::Left;
    c.color = color;
    return c;
}

// A territory's badge as the map draws it, with a line of meaning beside each figure.
engine::GameObject& Explain(UiBuilder& ui, engine::GameObject& parent) {
    // The height is four captions of 96 plus the 24 inset at top and bottom, 432 in all, so the
    // captions fill the inside exactly.
    const engine::RectF area{48, 360, 984, 4 * kCaptionH + 48};
    auto& panel = ui.Panel(parent, "Explain", area);
    UiStyle::MakePanel(panel, UiBuilder::kRaisedPanel.WithAlpha(1));
    panel.raycastTarget = false;
    engine::GameObject& o = panel.gameObject();
    // The inside is 936 wide: 312 for the badge, a gap of 24, and 600 left for the captions.
    engine::Row split(LayoutRect::Inset(LayoutRect::Local(area), 24), 24);
    const engine::RectF badgeArea = split.Take(kBadgeW);
    // The badge column is 384 high, so the 192 high badge sits 96 below its top, level with the
    // middle of the captions.
    const engine::RectF badge = LayoutRect::Centred(badgeArea, kBadgeW, kBadgeH);
    // On a patch of the owner's land, as it stands on the map.
    auto& land = ui.Box(o, "Land", LayoutRect::Inset(badge, -16)).AddComponent<engine::Image>();
    UiStyle::MakeRounded(land, ConquestMapArt::OwnerColor("GERMANY"), 28);
    land.raycastTarget = false;
    auto& back = ui.Box(o, "Badge", badge).AddComponent<engine::Image>();
    UiStyle::MakeRounded(back, UiStyle::kBackground.WithAlpha(0.82f), 20);
    back.raycastTarget = false;
    // Inside the 16 inset there are 280 x 160 units; the two lines and the gap use 56 + 8 + 64 =
    // 128 of the height.
    engine::Column b(LayoutRect::Inset(badge, 16), 8);
    engine::Row top(b.Take(56), 12);
    auto& flag = ui.Box(o, "Flag", top.Take(84)).AddComponent<engine::Image>();
    // The picture needs a renderer, so it is made by a callback that receives one; the size
    // matches the 84 x 56 box cut for the flag.
    flag.generated = [](engine::Renderer& r) { return ConquestMapArt::Flag(r, "GERMANY", 84, 56); };
    flag.raycastTarget = false;
    ui.Text(o, "Tier", top.Rest(), "TIER " + TerritoryMapLook::Roman(2), UiStyle::kSmallSize, true).color =
        UiStyle::kMoney;
    engine::Row values(b.Take(64), 8);
    ui.Text(o, "Health", values.Take(120), "70%", 52, true).color = UiStyle::kMiddling;
    ui.Text(o, "Power", values.Rest(), "WEAK", UiStyle::kSmallSize, true).color = UiStyle::kGood;

    engine::Column captions(split.Rest(), 0);
    // Each caption has the colour of the figure it explains, which ties the two together without
    // lines. A colour changed on the badge has to change here too.
    Caption(ui, o, "Owner", captions.Take(kCaptionH), "Flag: who holds it", UiStyle::kText);
    Caption(ui, o, "TierMeaning", captions.Take(kCaptionH), "Tier: the shop's tanks it opens", UiStyle::kMoney);
    Caption(ui, o, "HealthMeaning", captions.Take(kCaptionH), "Health: at 0% it changes hands", UiStyle::kMiddling);
    Caption(ui, o, "PowerMeaning", captions.Take(kCaptionH), "Power: WEAK, MEDIUM or STRONG defence", UiStyle::kGood);
    o.SetActive(false);
    return o;
}

}  // namespace

CQToutorialView::Parts CQToutorialView::Build(UiBuilder& ui, engine::GameObject& parent) {
    Parts parts{};
    // A tap anywhere moves the explanation on; nothing under it can be pressed meanwhile.
    engine::GameObject& root = ui.Box(parent, kName, LayoutRect::Canvas());
    auto& dim = root.AddComponent<engine::Image>();
    dim.color = engine::Color::Black().WithAlpha(0.45f);
    parts.tap = &root.AddComponent<engine::Button>();
    // The button shares its object with the full-screen dim, so a press tint would flash over the
    // whole map.
    parts.tap->tintImage = false;
    parts.tap->tintLabel = false;
    parts.root = &root;

    const engine::RectF safe = LayoutRect::Safe();
    // The box ends 168 above the bottom of the safe area. Children are placed in the box's own
    // coordinates, hence Local(boxRect) below.
    const engine::RectF boxRect{safe.x, safe.y + safe.h - kBoxH - 168, safe.w, kBoxH};
    auto& box = ui.Panel(root, "Box", boxRect);
    UiStyle::MakePanel(box, UiBuilder::kRaisedPanel.WithAlpha(1));
    box.raycastTarget = false;
    engine::Column column(LayoutRect::Inset(LayoutRect::Local(boxRect), UiStyle::kSafeMargin), 0);
    // The hint is cut from the bottom before Rest() gives the main text what remains; the other
    // way round the two would overlap.
    auto& hint = ui.Text(box.gameObject(), "Hint", column.TakeBottom(kHintH), "Tap to continue", UiStyle::kSmallSize);
    hint.color = UiStyle::kDisabledText;
    auto& text = ui.Text(box.gameObject(), "Text", column.Rest(), "", UiStyle::kBodySize);
    parts.main = &text;
    parts.explain = &Explain(ui, root);
    root.SetActive(false);
    return parts;
}

}  // namespace content
