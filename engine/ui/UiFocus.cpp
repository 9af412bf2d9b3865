/*
 * Moves a keyboard focus over the targets on screen and presses the one it stands on. Refresh
 * collects the targets anew and picks the current one; Step, ScrollIntoView and the press then
 * work on that result, so LateUpdate refreshes before any of them. An engine service slot holds
 * the one instance that acts, and the others return early from LateUpdate. The first movement key
 * only reveals the focus, and a pointer press hides it again.
 */
#include "ui/UiFocus.h"

#include <algorithm>

#include "core/Engine.h"
#include "platform/Input.h"
#include "ui/FocusRing.h"
#include "ui/RectTransform.h"
#include "ui/ScrollView.h"

namespace engine {

namespace {

// The engine's slot for the one UiFocus that acts.
struct ActingUiFocus {
    Ref<UiFocus> focus;
};

// The result points into the given vector, so it is good only until that vector is refilled.
const FocusTarget* Find(const std::vector<FocusTarget>& in, const FocusTarget& t) {
    for (const FocusTarget& x : in) {
        if (x.Same(t)) return &x;
    }
    return nullptr;
}

// The main action of the highest priority, the first in reading order among equals; only those
// not in `seen` when given.
const FocusTarget* BestMain(const std::vector<FocusTarget>& in, const std::vector<FocusTarget>* seen) {
    const FocusTarget* best = nullptr;
    for (const FocusTarget& t : in) {
        if (!t.main || (seen && Find(*seen, t))) continue;
        // Strictly greater keeps the earlier of two equals: priorities 0, 5, 5 give the first 5.
        if (!best || t.priority > best->priority) best = &t;
    }
    return best;
}

}  // namespace

UiFocus& UiFocus::Ensure(Engine& engine) {
    if (UiFocus* existing = Of(engine)) return *existing;
    GameObject& o = engine.CreateGameObject("UiFocus");
    engine.DontDestroyOnLoad(&o);
    UiFocus& made = o.AddComponent<UiFocus>();
    o.AddComponent<FocusRing>().focus = made;
    // Set outright, because Acts leaves the slot alone while it still holds an instance that is
    // about to be destroyed, which Of no longer reports.
    engine.service<ActingUiFocus>().focus = &made;
    return made;
}

UiFocus* UiFocus::Of(Engine& engine) {
    UiFocus* f = engine.service<ActingUiFocus>().focus.get();
    return f && !f->destroyRequested() ? f : nullptr;
}

// Claims the slot when it is empty. LateUpdate asks too, so once the acting instance is disabled
// another enabled one takes over by itself.
bool UiFocus::Acts() {
    Ref<UiFocus>& acting = engine().service<ActingUiFocus>().focus;
    if (!acting) acting = this;
    return acting == this;
}

void UiFocus::OnEnable() {
    Acts();
}

void UiFocus::OnDisable() {
    Ref<UiFocus>& acting = engine().service<ActingUiFocus>().focus;
    // Clears only its own claim; disabling an idle instance must not unseat the acting one.
    if (acting == this) acting.reset();
}

void UiFocus::Refresh() {
    targets_ = FocusTargets::Collect(engine());
    // A main action that came with this look (a panel opened, or came back to the front) takes
    // the focus; else the focus stays where it stood while that is still there.
    const FocusTarget* pick = BestMain(targets_, &seen_);
    // Looked up again even when the target is the same, so current_ gets its fresh rect.
    if (!pick) pick = Find(targets_, current_);
    if (!pick) pick = BestMain(targets_, nullptr);
    if (!pick && !targets_.empty()) pick = &targets_.front();
    current_ = pick ? *pick : FocusTarget{};
    // Remembering this look makes a main action take the focus once, not on every refresh, which
    // would undo each Step. One that vanishes for a refresh and returns counts as new.
    seen_ = targets_;
}

const FocusTarget* UiFocus::Focused() {
    Refresh();
    return current_.handler ? &current_ : nullptr;
}

GameObject* UiFocus::FocusedObject() {
    const FocusTarget* t = Focused();
    return t ? t->object.get() : nullptr;
}

bool UiFocus::FocusOn(const GameObject& object) {
    // Refreshing first lets a newly shown main action have its turn, so it does not take the focus
    // back from this object at the next refresh.
    Refresh();
    for (const FocusTarget& t : targets_) {
        if (t.object.get() != &object) continue;
        current_ = t;
        ScrollIntoView();
        return true;
    }
    return false;
}

void UiFocus::Step(Move move) {
    if (targets_.empty() || move == Move::None) return;
    const FocusTarget* at = Find(targets_, current_);
    const size_t n = targets_.size();
    // Find returned an element of targets_, so the pointer difference is its index.
    const size_t from = at ? static_cast<size_t>(at - targets_.data()) : 0;
    size_t to = from;
    auto next = [&] { return (from + 1) % n; };
    // Adding n first keeps the unsigned index from going below zero: with three targets, 0 steps
    // back to (0 + 3 - 1) % 3 = 2.
    auto previous = [&] { return (from + n - 1) % n; };
    switch (move) {
        case Move::Next:
            to = next();
            break;
        case Move::Previous:
            to = previous();
            break;
        default: {
            std::vector<RectF> rects;
            rects.reserve(n);
            for (const FocusTarget& t : targets_) rects.push_back(t.rect);
            const FocusOrder::Direction d = move == Move::Up     ? FocusOrder::Direction::Up
                                            : move == Move::Down ? FocusOrder::Direction::Down
                                            : move == Move::Left ? FocusOrder::Direction::Left
                                                                 : FocusOrder::Direction::Right;
            const int near = FocusOrder::Nearest(rects, from, d);
            // Nothing that way: on through the reading order, as Tab goes.
            if (near >= 0) {
                to = static_cast<size_t>(near);
            } else {
                to = (move == Move::Down || move == Move::Right) ? next() : previous();
            }
        }
    }
    current_ = targets_[to];
}

void UiFocus::ScrollIntoView() {
    GameObject* o = current_.object.get();
    ScrollView* view = o ? o->GetComponentInParent<ScrollView>() : nullptr;
    // A view that is itself the target is not scrolled to reveal itself.
    if (!view || &view->gameObject() == o) return;
    const RectF v = view->rect(), r = current_.rect;
    if (r.y < v.y) {
        view->ScrollBy(r.y - v.y);
    } else if (r.y + r.h > v.y + v.h) {
        // Scrolls just far enough to show the bottom, but never pushes the top out. In a view from
        // 100 to 500, a row at 450 that is 100 tall scrolls by 50; one at 200 that is 600 tall
        // scrolls by 100, not 300.
        view->ScrollBy(std::min(r.y + r.h - (v.y + v.h), r.y - v.y));
    } else {
        return;
    }
    // The stored rect dates from before the scroll, so it is read again for the press that may
    // follow.
    if (auto* rt = o->GetComponent<RectTransform>()) current_.rect = rt->rect();
}

void UiFocus::LateUpdate() {
    if (!Acts()) return;
    Input& in = engine().input();
    if (in.pointerWentDown()) shown_ = false;
    Move move = Move::None;
    if (in.GetKeyDown(Key::Tab)) {
        move = in.shiftHeld() ? Move::Previous : Move::Next;
    } else if (in.GetKeyDown(Key::Up)) {
        move = Move::Up;
    } else if (in.GetKeyDown(Key::Down)) {
        move = Move::Down;
    } else if (in.GetKeyDown(Key::Left)) {
        move = Move::Left;
    } else if (in.GetKeyDown(Key::Right)) {
        move = Move::Right;
    }
    const bool press = in.GetKeyDown(Key::Return) || in.GetKeyDown(Key::Space);
    if (move == Move::None && !press) {
        // While the ring shows it follows the screen (panels opening, rows moving).
        if (shown_) Refresh();
        return;
    }
    Refresh();
    if (!current_.handler) return;
    if (move != Move::None) {
        // The first key shows where the focus stands; the next ones move it.
        if (shown_) Step(move);
        shown_ = true;
        ScrollIntoView();
    }
    // Unlike a movement key, a press acts at once even if the ring was hidden. With both in one
    // frame, the move comes first and the new target is pressed.
    if (press) {
        shown_ = true;
        ScrollIntoView();
        // A copy, since what the press sets off may refresh the focus and overwrite current_.
        const FocusTarget pressed = current_;
        FocusTargets::Press(pressed);
    }
}

}  // namespace engine
