#pragma once
#include "render/Renderer.h"
#include "ui/RectTransform.h"

namespace engine {

// Rect arithmetic for laying widgets out in canvas units (y down). A rect handed to a widget is
// relative to its parent's top-left corner, as RectTransform::SetRect reads it.
struct LayoutRect {
    // A box of the given size at the parent's top-left: a widget's own frame, for its children.
    static constexpr RectF Sized(float w, float h) { return {0, 0, w, h}; }
    static constexpr RectF Local(RectF r) { return {0, 0, r.w, r.h}; }
    // The whole canvas, and the part of it inside the safe margin.
    static RectF Canvas();
    static RectF Safe();
    // r less a margin on every side, or on each side as given; a negative margin grows it.
    static RectF Inset(RectF r, float margin);
    static RectF Inset(RectF r, Margins m);
    // A box of the given size centred in area.
    static RectF Centred(RectF area, float w, float h);
    // The strip of the given width centred across area, as tall as area.
    static RectF CentredAcross(RectF area, float w);
};

}  // namespace engine
