/*
 * Turns a tap on a label into a link lookup at the tapped point and hands an address found there
 * to the device; Awake has to cache the label first, since a tap without one is dropped.
 */
#include "shell/OpenLinkInBrowser.h"

#include "core/Engine.h"
#include "platform/Device.h"
#include "ui/Canvas.h"
#include "ui/Label.h"

void OpenLinkInBrowser::Awake() {
    label = gameObject().GetComponent<engine::Label>();
    // Text usually lets taps through; this one takes them.
    if (engine::Label* l = label.get()) l->raycastTarget = true;
    canvas = gameObject().GetComponentInParent<engine::Canvas>();
    if (engine::Canvas* c = canvas.get(); c && c->worldSpace) camera = c->worldCamera;
}

void OpenLinkInBrowser::OnPointerClick(engine::Vec2 canvasPoint) {
    const engine::Label* shown = label.get();
    if (!shown) return;
    if (const std::optional<std::string> link = shown->LinkAt(canvasPoint)) engine().device().OpenURL(*link);
}
