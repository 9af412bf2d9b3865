/*
 * Keeps position_ between 0 and maxScroll() and writes it, negated, to the content's vertical
 * offset.
 */
#include "ui/ScrollView.h"

#include <algorithm>

#include "core/GameObject.h"
#include "ui/RectTransform.h"

namespace engine {

RectTransform* ScrollView::contentTransform() const {
    if (RectTransform* c = content.get()) return c;
    for (Transform* child : transform().children()) {
        if (auto* r = child->gameObject().GetComponent<RectTransform>()) return r;
    }
    return nullptr;
}

float ScrollView::maxScroll() const {
    RectTransform* c = contentTransform();
    if (!c) return 0;
    return std::max(0.f, c->size().y - rect().h);
}

void ScrollView::SetScrollPosition(float position) {
    // The limit is measured on each call, so setting the same position again pulls it back after
    // the content shrinks: 500 becomes 300 for content 900 tall in a viewport of 600.
    position_ = std::clamp(position, 0.f, maxScroll());
    if (RectTransform* c = contentTransform()) c->anchoredPosition.y = -position_;
}

void ScrollView::SetContentHeight(float h) {
    RectTransform* c = contentTransform();
    if (!c) return;
    c->anchorMin = {0, 0};
    c->anchorMax = {1, 0};
    c->pivot = {0.5f, 0};
    c->anchoredPosition = {0, -position_};
    c->sizeDelta = {0, h};
    // Must follow the new sizeDelta, since maxScroll() measures the content.
    SetScrollPosition(position_);
}

}  // namespace engine
