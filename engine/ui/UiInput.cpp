#include "ui/UiInput.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Engine.h"
#include "platform/Input.h"
#include "ui/Canvas.h"
#include "ui/PointerHandler.h"
#include "ui/ScrollView.h"
#include "ui/Widget.h"

namespace engine {

namespace {

PointerHandler* AsHandler(Component* c) {
    return c ? dynamic_cast<PointerHandler*>(c) : nullptr;
}

// The engine's slot for the one UiInput that acts.
struct ActingUiInput {
    Ref<UiInput> input;
};

}  // namespace

Widget* HitTest(Engine& engine, Vec2 p) {
    struct Entry {
        Canvas* canvas;
        size_t order;
    };
    std::vector<Entry> canvases;
    engine.ForEachObject([&](GameObject& o) {
        if (o.destroyRequested() || !o.activeInHierarchy()) return;
        for (Canvas* c : o.GetComponents<Canvas>()) {
            if (c->enabled()) canvases.push_back({c, canvases.size()});
        }
    });
    // Topmost first: what is drawn last lies on top.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Entry& a, const Entry& b) {
        // The sorting layer counts only between two world canvases. With all else equal, the
        // canvas visited later comes first.
        if (a.canvas->screenSpace() != b.canvas->screenSpace()) return a.canvas->screenSpace();
        if (!a.canvas->screenSpace() && a.canvas->sortingLayer != b.canvas->sortingLayer) {
            return a.canvas->sortingLayer > b.canvas->sortingLayer;
        }
        if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder > b.canvas->sortingOrder;
        return a.order > b.order;
    });
    for (const Entry& e : canvases) {
        // A canvas with no target at the point lets the search go on to the next one beneath.
        if (Widget* w = e.canvas->Raycast(p)) return w;
    }
    return nullptr;
}

Component* PointerHandlerFor(GameObject* object) {
    for (GameObject* o = object; o;) {
        for (const auto& c : o->components()) {
            // Whether the handler accepts the pointer isn't asked here: one that refuses still
            // ends the search, so a tap on it doesn't fall through to a parent's handler.
            if (c->enabled() && !c->destroyRequested() && AsHandler(c.get())) return c.get();
        }
        // The canvas object's own components have been tried by now; its parents are not.
        if (o->GetComponent<Canvas>()) break;
        Transform* parent = o->transform().parent();
        o = parent ? &parent->gameObject() : nullptr;
    }
    return nullptr;
}

UiInput& UiInput::Ensure(Engine& engine) {
    Ref<UiInput>& acting = engine.service<ActingUiInput>().input;
    // One already marked for destruction counts as gone, so a new one takes its slot.
    if (UiInput* existing = acting.get(); existing && !existing->destroyRequested()) return *existing;
    GameObject& o = engine.CreateGameObject("UiInput");
    engine.DontDestroyOnLoad(&o);
    UiInput& made = o.AddComponent<UiInput>();
    acting = &made;
    return made;
}

bool UiInput::Acts() {
    Ref<UiInput>& acting = engine().service<ActingUiInput>().input;
    // One that waited takes over once the acting one is gone.
    if (!acting) acting = this;
    return acting == this;
}

void UiInput::OnEnable() {
    Acts();
}

void UiInput::OnDisable() {
    if (PointerHandler* h = AsHandler(pressed_.get())) h->OnPointerUp(pressAt_);
    pressed_.reset();
    drag_.reset();
    dragging_ = false;
    Ref<UiInput>& acting = engine().service<ActingUiInput>().input;
    if (acting == this) acting.reset();
}

void UiInput::Update() {
    if (!Acts()) return;
    Input& in = engine().input();
    const bool down = in.pointerWentDown(), up = in.pointerWentUp();
    if (down && up && in.pointerHeld()) {
        // Released and pressed again within one frame: finish the old press first. The new press
        // went down on the screen as it was shown, so it is aimed before the release's click runs:
        // when that click hides a panel, the press stays with the panel (and comes to nothing)
        // rather than landing on what the panel covered.
        const Vec2 p = in.pointerPosition();
        const Aim aim = AimAt(p);
        Release(p);
        Press(p, aim);
    } else {
        if (down) Press(in.pointerPressPosition(), AimAt(in.pointerPressPosition()));
        if (in.pointerHeld() || up) Move(in.pointerPosition());
        if (up) Release(in.pointerPosition());
    }
    if (in.scrollDelta() != 0) Wheel(in.pointerPosition(), in.scrollDelta());
}

UiInput::Aim UiInput::AimAt(Vec2 p) {
    Widget* hit = HitTest(engine(), p);
    if (!hit) return {};
    return {PointerHandlerFor(&hit->gameObject()), hit->gameObject().GetComponentInParent<ScrollView>()};
}

namespace {

// Still on screen: not hidden or removed since the press was aimed.
bool StillShown(const Component* c) {
    return c && c->isActiveAndEnabled() && !c->destroyRequested();
}

}  // namespace

void UiInput::Press(Vec2 p, const Aim& aim) {
    Component* handler = aim.handler.get();
    ScrollView* scroll = aim.scroll.get();
    // What was hidden meanwhile takes nothing, and nothing else takes the press in its place.
    if (!StillShown(handler)) handler = nullptr;
    if (!StillShown(scroll)) scroll = nullptr;
    pressAt_ = p;
    pressed_ = handler;
    if (PointerHandler* h = AsHandler(handler); h && h->acceptsPointer()) h->OnPointerDown(p);
    drag_ = scroll;
    if (scroll) dragFrom_ = scroll->scrollPosition();
    dragging_ = false;
}

void UiInput::Move(Vec2 p) {
    ScrollView* s = drag_.get();
    if (!s) return;
    const float moved = p.y - pressAt_.y;
    if (!dragging_ && std::abs(moved) >= s->dragThreshold) {
        // A drag is no tap: the pressed button lets go without a click.
        dragging_ = true;
        if (PointerHandler* h = AsHandler(pressed_.get())) h->OnPointerUp(p);
        pressed_.reset();
    }
    // Measured from the press, not from the last frame, so rounding doesn't add up. Pressed at y
    // 500 with the view at 100, a pointer at y 460 gives moved = -40 and a position of 140.
    if (dragging_) s->SetScrollPosition(dragFrom_ - moved);
}

void UiInput::Release(Vec2 p) {
    Component* pressed = pressed_.get();
    // Cleared before the handler is called, so if its reaction disables this component, OnDisable
    // finds nothing pressed and sends no second up.
    pressed_.reset();
    drag_.reset();
    dragging_ = false;
    PointerHandler* h = AsHandler(pressed);
    if (!h) return;
    h->OnPointerUp(p);
    Widget* hit = HitTest(engine(), p);
    // Compares handlers, not widgets: pressing a button's label and releasing over its background
    // is still a click.
    if (PointerHandlerFor(hit ? &hit->gameObject() : nullptr) == pressed && h->acceptsPointer()) h->OnPointerClick(p);
}

void UiInput::Wheel(Vec2 p, float amount) {
    Widget* hit = HitTest(engine(), p);
    if (!hit) return;
    // Wheel up (positive) shows what lies above.
    if (auto* s = hit->gameObject().GetComponentInParent<ScrollView>()) s->ScrollBy(-amount * s->wheelStep);
}

}  // namespace engine
