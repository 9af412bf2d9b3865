/*
 * Creates the basic pieces of a screen: canvas roots, boxes, fills, panels, labels and buttons.
 * Canvas makes a root object; the other methods go through Box, which makes a child with its rect
 * set, and then add their own components. Each returns a reference to what it made, so callers can
 * adjust it further. The builder holds nothing but the engine reference, so a short-lived local
 * one is enough.
 */
#include "scenes/shell/UiBuilder.h"

#include "core/Engine.h"
#include "shell/AudioManager.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/RectTransform.h"
#include "ui/UiStyle.h"

namespace content {

engine::GameObject& UiBuilder::Canvas(const std::string& name, int sortingOrder) {
    engine::GameObject& root = engine_.CreateGameObject(name);
    root.AddComponent<engine::RectTransform>().SetRect(engine::LayoutRect::Canvas());
    root.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    return root;
}

engine::GameObject& UiBuilder::Box(engine::GameObject& parent, const std::string& name, engine::RectF rect) {
    engine::GameObject& o = engine_.CreateGameObject(name, &parent);
    o.AddComponent<engine::RectTransform>().SetRect(rect);
    return o;
}

// Leaves raycastTarget at its default, unlike Text; a caller whose fill is mere decoration turns
// it off itself.
engine::Image& UiBuilder::Fill(engine::GameObject& parent, const std::string& name, engine::RectF rect,
                               engine::Color color) {
    auto& image = Box(parent, name, rect).AddComponent<engine::Image>();
    image.color = color;
    return image;
}

engine::Image& UiBuilder::Panel(engine::GameObject& parent, const std::string& name, engine::RectF rect) {
    auto& image = Box(parent, name, rect).AddComponent<engine::Image>();
    // A shade above the background so a panel reads as one even on the plain screen.
    engine::UiStyle::MakePanel(image, kRaisedPanel);
    return image;
}

engine::Label& UiBuilder::Text(engine::GameObject& parent, const std::string& name, engine::RectF rect,
                               const std::string& text, int size, bool bold) {
    auto& label = Box(parent, name, rect).AddComponent<engine::Label>();
    label.text = text;
    label.fontSize = size;
    label.bold = bold;
    // Labels take no taps, so a tap on a button's caption is left to the button behind it.
    label.raycastTarget = false;
    return label;
}

engine::Button& UiBuilder::Button(engine::GameObject& parent, const std::string& name, engine::RectF rect,
                                  const std::string& text, std::function<void()> onClick, bool primary) {
    engine::GameObject& o = Box(parent, name, rect);
    engine::UiStyle::MakeRounded(o.AddComponent<engine::Image>(), engine::UiStyle::kPrimary);
    auto& button = o.AddComponent<engine::Button>();
    button.colors = primary ? engine::Button::Primary() : engine::Button::Secondary();
    // The label is a child of the button, so it covers the same area measured from the button's
    // own corner.
    auto& label = Text(o, "Text", engine::LayoutRect::Local(rect), text, engine::UiStyle::kButtonTextSize, true);
    engine::UiStyle::MakeButtonLabel(label);
    button.AddListener([] {
        if (AudioManager::instance) AudioManager::instance->PlayClickSfx();
    });
    // An empty callback is allowed and leaves a button with just the click sound; calling an empty
    // std::function would throw.
    if (onClick) button.AddListener(std::move(onClick));
    // In its colours from the first frame it is drawn, even before it starts.
    button.ApplyColors();
    return button;
}

}  // namespace content
