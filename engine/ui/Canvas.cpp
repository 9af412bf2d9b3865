/*
 * Draws a tree of widgets and finds the one under a point, using the same Walk for both, so the
 * widget drawn last is the one a tap finds. Walk calls visit for an object's widgets, then enter
 * with their clip, then goes through the children, then leave. Drawing maps enter and leave to the
 * context's clip stack, while Raycast keeps a stack of its own.
 */
#include "ui/Canvas.h"

#include <optional>

#include "core/GameObject.h"
#include "render/Camera.h"
#include "ui/UiDrawContext.h"
#include "ui/Widget.h"

namespace engine {

namespace {

// Walks a canvas's shown tree in draw order, stopping at nested canvases (drawn on their own).
template <class Visit, class Enter, class Leave>
void Walk(GameObject& o, bool root, Visit&& visit, Enter&& enter, Leave&& leave) {
    // Returning here hides the whole subtree, since the children are reached through this object.
    if (!o.activeSelf() || o.destroyRequested()) return;
    // The root is exempt because it carries the very canvas being walked.
    if (!root && o.GetComponent<Canvas>()) return;
    std::optional<RectF> clip;
    for (Widget* w : o.GetComponents<Widget>()) {
        if (!w->enabled()) continue;
        visit(*w);
        // Two clipping widgets on one object leave the children the overlap of both. The widgets
        // themselves are visited before the clip is entered, so it does not cut them.
        if (auto c = w->childClip()) clip = clip ? UiDrawContext::Intersect(*clip, *c) : *c;
    }
    if (clip) enter(*clip);
    // A copy: a widget may add or move children while drawing.
    const std::vector<Transform*> children = o.transform().children();
    for (Transform* child : children) Walk(child->gameObject(), false, visit, enter, leave);
    if (clip) leave();
}

}  // namespace

RectF Canvas::WorldRect(const Camera& camera) const {
    // With the object at canvas point (500, 300), size 200 x 100 and pivot 0.5, the rect starts at
    // (400, 250).
    const Vec2 at = camera.WorldToCanvas(transform().position().xy());
    return {at.x - worldSize.x * worldPivot.x, at.y - worldSize.y * worldPivot.y, worldSize.x, worldSize.y};
}

RectF Canvas::canvasRect() const {
    if (!worldSpace) return {0, 0, Renderer::kCanvasWidth, Renderer::kCanvasHeight};
    if (Camera* cam = worldCamera.get()) return WorldRect(*cam);
    return WorldRect(Camera::main(engine()));
}

void Canvas::Draw(Renderer& r, const Camera& /*camera*/) {
    UiDrawContext ctx(r);
    DrawWidgets(ctx);
}

void Canvas::DrawWidgets(UiDrawContext& ctx) const {
    // Walk tests each object's own active flag from the root down, so an inactive parent above the
    // canvas has to be caught here.
    if (!gameObject().activeInHierarchy()) return;
    Walk(
        gameObject(), true, [&](Widget& w) { w.Draw(ctx); }, [&](RectF clip) { ctx.PushClip(clip); },
        [&] { ctx.PopClip(); });
}

Widget* Canvas::Raycast(Vec2 p) const {
    if (!gameObject().activeInHierarchy()) return nullptr;
    Widget* top = nullptr;
    std::vector<RectF> clips;
    Walk(
        gameObject(), true,
        [&](Widget& w) {
            if (!w.raycastTarget) return;
            if (!clips.empty() && !clips.back().Contains(p)) return;
            // The stacked clips are already intersected with those outside them, so testing the
            // innermost one is enough.
            if (w.hitRect().Contains(p)) top = &w;  // later in draw order lies on top
        },
        [&](RectF clip) { clips.push_back(clips.empty() ? clip : UiDrawContext::Intersect(clips.back(), clip)); },
        [&] { clips.pop_back(); });
    return top;
}

}  // namespace engine
