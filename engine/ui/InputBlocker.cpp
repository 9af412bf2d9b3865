/*
 * Covers either its own rect or its whole canvas for hit testing, and paints that same area with
 * dim.
 */
#include "ui/InputBlocker.h"

#include "core/GameObject.h"
#include "ui/Canvas.h"
#include "ui/UiDrawContext.h"

namespace engine {

RectF InputBlocker::hitRect() const {
    if (!fullScreen) return rect();
    if (auto* canvas = gameObject().GetComponentInParent<Canvas>()) return canvas->canvasRect();
    // With no canvas above it, the area falls back to the full screen canvas.
    return {0, 0, Renderer::kCanvasWidth, Renderer::kCanvasHeight};
}

void InputBlocker::Draw(UiDrawContext& ctx) {
    // With a transparent dim nothing is painted, while hitRect still covers the area.
    if (dim.a > 0) ctx.renderer().FillRect(hitRect(), dim);
}

}  // namespace engine
