/*
 * Keeps a stack of clip rects, each already narrowed to the one beneath it, and sends the top one
 * to the renderer after a push or pop.
 */
#include "ui/UiDrawContext.h"

#include <algorithm>

namespace engine {

UiDrawContext::~UiDrawContext() {
    if (!clips_.empty()) renderer_.ClearClip();
}

RectF UiDrawContext::Intersect(RectF a, RectF b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rects that don't overlap give a size of 0, not a negative one: spans 0..10 and 20..30 make
    // 10 - 20, raised to 0.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

void UiDrawContext::PushClip(RectF rect) {
    clips_.push_back(clips_.empty() ? rect : Intersect(clips_.back(), rect));
    Apply();
}

void UiDrawContext::PopClip() {
    if (clips_.empty()) return;
    clips_.pop_back();
    Apply();
}

std::optional<RectF> UiDrawContext::clip() const {
    if (clips_.empty()) return std::nullopt;
    return clips_.back();
}

void UiDrawContext::Apply() {
    if (clips_.empty()) {
        renderer_.ClearClip();
    } else {
        renderer_.SetClip(clips_.back());
    }
}

}  // namespace engine
