/*
 * Registers a recipe for the message popup under a fixed name, so that screens can look it up and
 * spawn it without knowing its parts. The recipe draws an edge, a box and a text on the given
 * root, then adds the MessagePopup script.
 */
#include "scenes/shell/MessagePopupTemplate.h"

#include "core/Engine.h"
#include "scenes/shell/UiBuilder.h"
#include "shell/MessagePopup.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/RectTransform.h"
#include "ui/UiStyle.h"

namespace content {

namespace {

using engine::LayoutRect;
using engine::UiStyle;

constexpr float kW = 888, kH = 144;

}  // namespace

void RegisterMessagePopup(engine::Engine& engine) {
    // The stored callback outlives this call, so it captures a plain pointer, and the engine must
    // outlive the template.
    engine::Engine* e = &engine;
    engine.templates().Register(kMessagePopupTemplate, [e](engine::GameObject& root) {
        const engine::RectF box = LayoutRect::Sized(kW, kH);
        root.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {kW, kH});
        // A light edge round a dark box, so it stands out over buttons of any colour.
        auto& edge = root.AddComponent<engine::Image>();
        UiStyle::MakePanel(edge, UiStyle::kDisabledText);
        edge.raycastTarget = false;
        UiBuilder ui(*e);
        // The inset of 4 on each side leaves an 880 by 136 box, and the uncovered rim is the edge.
        engine::Image& back = ui.Fill(root, "Box", LayoutRect::Inset(LayoutRect::Local(box), 4), UiStyle::kBackground);
        UiStyle::MakePanel(back, UiStyle::kBackground);
        back.raycastTarget = false;
        auto& text = ui.Text(root, "Text", LayoutRect::Inset(LayoutRect::Local(box), {32, 0, 32, 0}), "",
                             UiStyle::kPopupSize, true);
        text.color = UiStyle::kText;
        root.AddComponent<MessagePopup>();
    });
}

}  // namespace content
