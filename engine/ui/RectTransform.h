#pragma once
#include "core/Component.h"
#include "core/Vector.h"
#include "render/Renderer.h"

namespace engine {

// Space taken off each side of the parent rect, in canvas units.
struct Margins {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// Placement of a UI object inside its parent's rect, in canvas units (y down).
// Anchors are fractions of the parent rect; the pivot is a fraction of the object's own rect and
// sits at anchoredPosition from the anchors' reference point; sizeDelta is what the size adds to
// the anchors' span. A fresh one fills its parent.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{};

    // Where the object sits on the canvas, through every parent up to its Canvas.
    RectF rect() const;
    // The rect this one is placed in: the parent's, the canvas's, or the whole canvas.
    RectF parentRect() const;
    // The same placement maths against a given parent rect.
    RectF RectIn(RectF parent) const;

    // A fixed box at x, y (top-left) of size w x h, relative to the parent's top-left corner.
    void SetRect(float x, float y, float w, float h);
    void SetRect(RectF r) { SetRect(r.x, r.y, r.w, r.h); }
    // Fills the parent minus the margins.
    void Stretch(Margins margins = {});
    void Stretch(float margin) { Stretch({margin, margin, margin, margin}); }
    // A fixed size with its pivot at offset from one anchor point of the parent (e.g. {0.5, 1}
    // bottom centre), the pivot being the same point of the object unless given.
    void Place(Vec2 anchor, Vec2 offset, Vec2 size);
    void Place(Vec2 anchor, Vec2 offset, Vec2 size, Vec2 ownPivot);
    Vec2 size() const;
};

}  // namespace engine
