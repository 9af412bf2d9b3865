#include "ui/FocusRing.h"

#include <algorithm>

#include "ui/UiFocus.h"

namespace engine {

namespace {

// A frame of the given width just inside r.
void Frame(Renderer& r, RectF o, float width, Color c) {
    r.FillRect({o.x, o.y, o.w, width}, c);
    r.FillRect({o.x, o.y + o.h - width, o.w, width}, c);
    r.FillRect({o.x, o.y + width, width, o.h - 2 * width}, c);
    r.FillRect({o.x + o.w - width, o.y + width, width, o.h - 2 * width}, c);
}

RectF Inset(RectF r, float by) {
    return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by};
}

}  // namespace

RectF FocusRing::Around(RectF w) {
    const float out = kGap + kBand + 2 * kEdge;
    RectF ring{w.x - out, w.y - out, w.w + 2 * out, w.h + 2 * out};
    // A widget at the canvas's edge keeps its ring on the screen (over its own border then).
    const float x0 = std::max(ring.x, 0.f), y0 = std::max(ring.y, 0.f);
    const float x1 = std::min(ring.x + ring.w, Renderer::kCanvasWidth);
    const float y1 = std::min(ring.y + ring.h, Renderer::kCanvasHeight);
    return {x0, y0, std::max(x1 - x0, 0.f), std::max(y1 - y0, 0.f)};
}

void FocusRing::Draw(Renderer& r, const Camera& /*camera*/) {
    UiFocus* f = focus.get();
    if (!f || !f->ringShown()) return;
    const RectF outer = Around(f->ringRect());
    const float thickness = kBand + 2 * kEdge;
    if (outer.w <= 2 * thickness || outer.h <= 2 * thickness) return;
    Frame(r, outer, kEdge, edge);
    Frame(r, Inset(outer, kEdge), kBand, band);
    Frame(r, Inset(outer, kEdge + kBand), kEdge, edge);
}

}  // namespace engine
