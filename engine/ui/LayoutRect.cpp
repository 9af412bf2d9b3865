/*
 * Derives new rects by plain arithmetic and clamps nothing, so margins wider than the rect give a
 * negative width or height.
 */
#include "ui/LayoutRect.h"

#include "ui/UiStyle.h"

namespace engine {

RectF LayoutRect::Canvas() {
    return {0, 0, Renderer::kCanvasWidth, Renderer::kCanvasHeight};
}

RectF LayoutRect::Safe() {
    return Inset(Canvas(), UiStyle::kSafeMargin);
}

RectF LayoutRect::Inset(RectF r, float margin) {
    return Inset(r, {margin, margin, margin, margin});
}

RectF LayoutRect::Inset(RectF r, Margins m) {
    return {r.x + m.left, r.y + m.top, r.w - m.left - m.right, r.h - m.top - m.bottom};
}

// A box larger than area overhangs it equally: w 120 in an area 100 wide starts at area.x - 10.
RectF LayoutRect::Centred(RectF area, float w, float h) {
    return {area.x + (area.w - w) / 2, area.y + (area.h - h) / 2, w, h};
}

RectF LayoutRect::CentredAcross(RectF area, float w) {
    return {area.x + (area.w - w) / 2, area.y, w, area.h};
}

}  // namespace engine
