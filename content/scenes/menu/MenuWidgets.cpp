/*
 * Makes the menu's pictures, cards and tap areas out of plain UiBuilder boxes and buttons. Art is
 * the base: it attaches a generator that asks MenuArt for the piece once a renderer is at hand,
 * and Card uses it for its icon. Card and TapArea both start from an ordinary button and then
 * restyle its parts.
 */
#include "scenes/menu/MenuWidgets.h"

#include "core/GameObject.h"
#include "scenes/shell/UiBuilder.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/RectTransform.h"
#include "ui/Row.h"
#include "ui/UiStyle.h"

namespace content {

using engine::LayoutRect;
using engine::UiStyle;

namespace {

constexpr float kIcon = 128;

}  // namespace

engine::Image& MenuWidgets::Art(UiBuilder& ui, engine::GameObject& parent, const std::string& name, engine::RectF rect,
                                MenuArt::Piece piece) {
    engine::Image& image = ui.Box(parent, name, rect).AddComponent<engine::Image>();
    // The picture takes no taps, so one on a card's icon still counts for the card.
    image.raycastTarget = false;
    // The piece and size are captured by value, as the generator runs after rect has gone out of
    // scope.
    image.generated = [piece, w = rect.w, h = rect.h](engine::Renderer& r) { return MenuArt::Get(r, piece, w, h); };
    return image;
}

engine::Button& MenuWidgets::Card(UiBuilder& ui, engine::GameObject& parent, const std::string& name,
                                  engine::RectF rect, MenuArt::Piece icon, const std::string& title,
                                  const std::string& line, std::function<void()> onClick, bool interactable) {
    engine::Button& card = ui.Button(parent, name, rect, title, std::move(onClick), true);
    card.interactable = interactable;
    // The colours are applied again because interactable was changed after the button was built.
    card.ApplyColors();
    const engine::RectF inside = LayoutRect::Inset(LayoutRect::Local(rect), {UiStyle::kSafeMargin, 24, 24, 24});
    engine::Row row(inside, 2 * UiStyle::kGrid);
    engine::Image& picture =
        Art(ui, card.gameObject(), "Icon", LayoutRect::Centred(row.Take(kIcon), kIcon, kIcon), icon);
    const engine::RectF words = row.Rest();

    // The button's own label becomes the title over the upper part of the words.
    engine::Label* heading = card.label();
    heading->gameObject().GetComponent<engine::RectTransform>()->SetRect({words.x, words.y, words.w, words.h * 0.55f});
    heading->alignment = engine::Label::Align::BottomLeft;
    heading->fontSize = UiStyle::kPanelTitleSize;
    engine::Label& detail =
        ui.Text(card.gameObject(), "Line", {words.x, words.y + words.h * 0.58f, words.w, words.h * 0.42f}, line,
                UiStyle::kSmallSize);
    detail.alignment = engine::Label::Align::TopLeft;
    detail.color = interactable ? UiStyle::kText.WithAlpha(0.85f) : UiStyle::kDisabledText;
    if (!interactable) picture.color = engine::Color{1, 1, 1, 0.35f};
    return card;
}

engine::Button& MenuWidgets::TapArea(UiBuilder& ui, engine::GameObject& parent, const std::string& name,
                                     engine::RectF rect, std::function<void()> onClick) {
    engine::Button& area = ui.Button(parent, name, rect, "", std::move(onClick));
    // Both tints are off so that the button's state colours do not paint over the clear image set
    // below.
    area.tintImage = false;
    area.tintLabel = false;
    area.gameObject().GetComponent<engine::Image>()->color = engine::Color::Clear();
    return area;
}

}  // namespace content
