/*
 * Looks objects up by path and acts on them through the engine's Input, giving it pointer events
 * at canvas points instead of calling handlers directly. Tap and TapTargets judge whether an
 * object can be reached in the same way: the handler hit at the middle of its rect must be its
 * own. Tap and CheckFocus return an empty string for success and a readable reason otherwise.
 */
#include "ui/UiAutomationHost.h"

#include "core/Engine.h"
#include "platform/Input.h"
#include "ui/Label.h"
#include "ui/RectTransform.h"
#include "ui/UiFocus.h"
#include "ui/UiInput.h"
#include "ui/Widget.h"

namespace engine {

std::string UiAutomationHost::Tap(const std::string& path) {
    GameObject* target = engine_.Find(path);
    if (!target) return "no shown object at this path";
    auto* rt = target->GetComponent<RectTransform>();
    if (!rt) return "the object has no RectTransform to tap";
    const RectF r = rt->rect();
    const Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
    // Handlers are compared, not widgets, so a child drawn over the middle does not count as cover
    // when it leads to the same handler. An object without a handler skips the check and the
    // pointer events are sent all the same.
    if (Component* wanted = PointerHandlerFor(target)) {
        Widget* hit = HitTest(engine_, centre);
        if (PointerHandlerFor(hit ? &hit->gameObject() : nullptr) != wanted) {
            return hit ? "covered by \"" + hit->gameObject().name() + "\"" : "nothing takes taps at its centre";
        }
    }
    engine_.input().PointerDown(centre);
    engine_.input().PointerUp(centre);
    return "";
}

std::string UiAutomationHost::TapAt(Vec2 point) {
    engine_.input().PointerDown(point);
    engine_.input().PointerUp(point);
    return "";
}

std::optional<std::string> UiAutomationHost::LabelText(const std::string& path) {
    GameObject* o = engine_.Find(path);
    if (!o) return std::nullopt;
    Label* label = o->GetComponent<Label>();
    if (!label) label = o->GetComponentInChildren<Label>();
    if (!label) return std::nullopt;
    return label->plainText();
}

bool UiAutomationHost::IsShown(const std::string& path) {
    return engine_.Find(path) != nullptr;
}

std::vector<Vec2> UiAutomationHost::TapTargets() {
    std::vector<Vec2> targets;
    // Handlers that share a middle are told apart by the hit test: only the one actually hit there
    // is listed.
    engine_.ForEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        auto* rt = o.GetComponent<RectTransform>();
        Component* handler = PointerHandlerFor(&o);
        // Each handler once: at the object that carries it.
        if (!rt || !handler || &handler->gameObject() != &o) return;
        const RectF r = rt->rect();
        const Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
        Widget* hit = HitTest(engine_, centre);
        if (hit && PointerHandlerFor(&hit->gameObject()) == handler) targets.push_back(centre);
    });
    return targets;
}

std::string UiAutomationHost::CheckFocus(const std::string& path) {
    UiFocus* focus = UiFocus::Of(engine_);
    if (!focus) return "there is no keyboard focus here";
    GameObject* wanted = engine_.Find(path);
    if (!wanted) return "no shown object at this path";
    // Asking for the focus refreshes it first, so the answer fits the present screen, and a newly
    // shown main action may take the focus here.
    GameObject* on = focus->FocusedObject();
    if (on == wanted) return "";
    if (!on) return "nothing can take the focus";
    std::string where = on->name();
    // Parents are put in front one by one up to the root, so a button in a panel reads
    // "Canvas/Panel/Button".
    for (Transform* t = on->transform().parent(); t; t = t->parent()) where = t->gameObject().name() + "/" + where;
    return "it stands on \"" + where + "\"";
}

std::string UiAutomationHost::Screenshot(const std::string& file) {
    if (!screenshot_) return "screenshots are not available here";
    return screenshot_(file);
}

}  // namespace engine
