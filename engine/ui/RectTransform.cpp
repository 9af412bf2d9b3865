/*
 * Turns anchors, pivot, offset and size delta into a canvas rect. rect() places the object in
 * parentRect(), which in turn calls rect() on the nearest ancestor with a RectTransform, so the
 * recursion climbs until a Canvas or the full canvas ends it. Results are not kept here: a changed
 * field shows in the next call.
 */
#include "ui/RectTransform.h"

#include "core/GameObject.h"
#include "ui/Canvas.h"

namespace engine {

namespace {
constexpr RectF kFullCanvas{0, 0, Renderer::kCanvasWidth, Renderer::kCanvasHeight};
}

RectF RectTransform::RectIn(RectF parent) const {
    const float x0 = parent.x + anchorMin.x * parent.w;
    const float x1 = parent.x + anchorMax.x * parent.w;
    const float y0 = parent.y + anchorMin.y * parent.h;
    const float y1 = parent.y + anchorMax.y * parent.h;
    const float w = (x1 - x0) + sizeDelta.x;
    const float h = (y1 - y0) + sizeDelta.y;
    const float refX = x0 + (x1 - x0) * pivot.x;
    const float refY = y0 + (y1 - y0) * pivot.y;
    return {refX + anchoredPosition.x - pivot.x * w, refY + anchoredPosition.y - pivot.y * h, w, h};
}

RectF RectTransform::parentRect() const {
    for (Transform* t = transform().parent(); t; t = t->parent()) {
        GameObject& o = t->gameObject();
        // A canvas is the root of its own layout: its rect is the frame, whatever is above it.
        if (auto* canvas = o.GetComponent<Canvas>()) return canvas->canvasRect();
        if (auto* r = o.GetComponent<RectTransform>()) return r->rect();
    }
    return kFullCanvas;
}

RectF RectTransform::rect() const {
    if (auto* canvas = GetComponent<Canvas>()) return canvas->canvasRect();
    return RectIn(parentRect());
}

Vec2 RectTransform::size() const {
    RectF r = rect();
    return {r.w, r.h};
}

void RectTransform::SetRect(float x, float y, float w, float h) {
    anchorMin = anchorMax = pivot = {0, 0};
    anchoredPosition = {x, y};
    sizeDelta = {w, h};
}

// The centred pivot turns uneven margins into a shift of half their difference: left 30 and right
// 10 take 40 off the width and move the centre 10 to the right.
void RectTransform::Stretch(Margins m) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    sizeDelta = {-(m.left + m.right), -(m.top + m.bottom)};
    anchoredPosition = {(m.left - m.right) / 2, (m.top - m.bottom) / 2};
}

void RectTransform::Place(Vec2 anchor, Vec2 offset, Vec2 size) {
    Place(anchor, offset, size, anchor);
}

void RectTransform::Place(Vec2 anchor, Vec2 offset, Vec2 size, Vec2 ownPivot) {
    anchorMin = anchorMax = anchor;
    pivot = ownPivot;
    anchoredPosition = offset;
    sizeDelta = size;
}

}  // namespace engine
