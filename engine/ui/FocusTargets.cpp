/*
 * Finds the places keyboard focus can stand by hit testing, and presses them by calling the
 * pointer handler directly. Collect picks candidate handlers from the live objects, passes each
 * through Of, which drops what a tap could not reach, then orders the survivors with FocusOrder,
 * keeping the rows of one scroll view together. The result is a snapshot: its rects and
 * reachability hold only until the layout, the scrolling or the objects change. Press does no
 * reachability check itself, which is why PressIfReachable asks Of first.
 */
#include "ui/FocusTargets.h"

#include <algorithm>

#include "core/Engine.h"
#include "ui/FocusOrder.h"
#include "ui/MainAction.h"
#include "ui/PointerHandler.h"
#include "ui/RectTransform.h"
#include "ui/ScrollView.h"
#include "ui/UiInput.h"
#include "ui/Widget.h"

namespace engine {

namespace {

Vec2 Middle(const RectF& r) {
    return {r.x + r.w / 2, r.y + r.h / 2};
}

bool Shown(const Component& c) {
    return c.isActiveAndEnabled() && !c.destroyRequested() && !c.gameObject().destroyRequested();
}

// A tap at the point lands on the handler.
bool TapLandsOn(Engine& engine, Vec2 p, const Component* handler) {
    Widget* hit = HitTest(engine, p);
    return hit && PointerHandlerFor(&hit->gameObject()) == handler;
}

// The scroll view is not covered: a tap on its middle lands inside it.
bool ViewReachable(Engine& engine, const ScrollView& view) {
    Widget* hit = HitTest(engine, Middle(view.rect()));
    return hit && hit->gameObject().GetComponentInParent<ScrollView>() == &view;
}

// Some widget that takes taps for the handler is shown and a tap on it reaches the handler.
bool Reachable(Engine& engine, const Component& handler) {
    // One widget that passes is enough. Widgets whose taps resolve to another handler, such as a
    // button nested in a tappable row, are skipped, since a tap there would not press this one.
    for (Widget* w : handler.gameObject().GetComponentsInChildren<Widget>()) {
        if (!w->raycastTarget || !Shown(*w) || PointerHandlerFor(&w->gameObject()) != &handler) continue;
        const RectF r = w->hitRect();
        if (r.w <= 0 || r.h <= 0) continue;
        if (auto* view = w->gameObject().GetComponentInParent<ScrollView>(); view && view != w) {
            // A row scrolled out of its view is reached by scrolling to it.
            if (!view->rect().Contains(Middle(r))) {
                // The row's middle lies outside the view, so a tap there says nothing about the
                // row; the view's own middle is tested in its place. If that is covered, the next
                // widget still gets its chance.
                if (ViewReachable(engine, *view)) return true;
                continue;
            }
        }
        if (TapLandsOn(engine, Middle(r), &handler)) return true;
    }
    return false;
}

FocusTarget Target(Component& handler, GameObject& named, RectF rect) {
    const MainAction* mark = named.GetComponent<MainAction>();
    // A disabled mark counts as none, and the priority then stays 0.
    const bool main = mark && mark->enabled();
    return {handler, named, rect, main, main ? mark->priority : 0};
}

}  // namespace

std::vector<FocusTarget> FocusTargets::Of(Engine& engine, Component& handler) {
    std::vector<FocusTarget> out;
    auto* h = dynamic_cast<PointerHandler*>(&handler);
    if (!h || !Shown(handler) || !h->focusable()) return out;
    // Only the handler that takes its object's taps.
    if (PointerHandlerFor(&handler.gameObject()) != &handler) return out;
    std::vector<FocusStop> stops = h->focusStops();
    // Without stops of its own the handler is a single place, its object's whole rect. With stops,
    // each is tested at its own middle, so some may be dropped while others stay.
    if (stops.empty()) {
        auto* rt = handler.GetComponent<RectTransform>();
        if (!rt || !Reachable(engine, handler)) return out;
        out.push_back(Target(handler, handler.gameObject(), rt->rect()));
        return out;
    }
    for (const FocusStop& stop : stops) {
        GameObject* named = stop.object.get();
        if (!named || !TapLandsOn(engine, Middle(stop.rect), &handler)) continue;
        out.push_back(Target(handler, *named, stop.rect));
    }
    return out;
}

std::vector<FocusTarget> FocusTargets::Collect(Engine& engine) {
    std::vector<FocusTarget> found;
    std::vector<Component*> handlers;
    engine.ForEachObject([&](GameObject& o) {
        if (o.destroyRequested() || !o.activeInHierarchy()) return;
        for (const auto& c : o.components()) {
            if (c->enabled() && !c->destroyRequested() && dynamic_cast<PointerHandler*>(c.get())) {
                handlers.push_back(c.get());
                // At most one handler is taken per object; Of then drops it if the object's taps
                // go to a different one.
                break;
            }
        }
    });
    for (Component* h : handlers) {
        for (FocusTarget& t : Of(engine, *h)) found.push_back(std::move(t));
    }
    // A scrolled list reads as one block where its view stands, its rows in the order they have
    // in the list, however far it is scrolled (rows scrolled out lie outside the view).
    struct Unit {
        RectF rect;
        ScrollView* view;
        std::vector<size_t> members;
    };
    std::vector<Unit> units;
    for (size_t i = 0; i < found.size(); ++i) {
        GameObject* o = found[i].object.get();
        ScrollView* view = o ? o->GetComponentInParent<ScrollView>() : nullptr;
        // A target that is itself the scroll view is not one of its rows, so it becomes a unit of
        // its own.
        if (view && &view->gameObject() == o) view = nullptr;
        // The test on view keeps targets outside a scroll view from merging: for them it fails on
        // each unit, and a new one is made.
        auto unit = std::find_if(units.begin(), units.end(), [&](const Unit& u) { return view && u.view == view; });
        if (unit == units.end()) {
            units.push_back({view ? view->rect() : found[i].rect, view, {}});
            unit = units.end() - 1;
        }
        unit->members.push_back(i);
    }
    std::vector<RectF> unitRects;
    unitRects.reserve(units.size());
    for (const Unit& u : units) unitRects.push_back(u.rect);
    std::vector<FocusTarget> ordered;
    ordered.reserve(found.size());
    for (size_t u : FocusOrder::Reading(unitRects)) {
        const Unit& unit = units[u];
        std::vector<RectF> rows;
        rows.reserve(unit.members.size());
        for (size_t i : unit.members) {
            RectF r = found[i].rect;
            // Each row of the view gets the same offset, so the spacing between rows, and with it
            // their order, does not depend on how far the list is scrolled.
            if (unit.view) r.y += unit.view->scrollPosition();
            rows.push_back(r);
        }
        // Two steps of lookup: k counts within this unit's rows, and members[k] is the index in
        // found.
        for (size_t k : FocusOrder::Reading(rows)) ordered.push_back(found[unit.members[k]]);
    }
    return ordered;
}

void FocusTargets::Press(const FocusTarget& target) {
    auto* h = dynamic_cast<PointerHandler*>(target.handler.get());
    if (!h) return;
    const Vec2 p = Middle(target.rect);
    h->OnPointerDown(p);
    h->OnPointerUp(p);
    // Asked after down and up, since either call may change the handler's state; a Button that is
    // no longer interactable by then gets no click.
    if (h->acceptsPointer()) h->OnPointerClick(p);
}

bool FocusTargets::PressIfReachable(Engine& engine, Component& handler) {
    // Because this goes through Of, a handler that is not focusable also gives false. The first
    // place is the first reachable one in the order of focusStops, not in reading order.
    const std::vector<FocusTarget> places = Of(engine, handler);
    if (places.empty()) return false;
    Press(places.front());
    return true;
}

}  // namespace engine
