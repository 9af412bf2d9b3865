#pragma once
#include <optional>

#include "core/Ref.h"
#include "ui/Widget.h"

namespace engine {

class RectTransform;

// A vertical viewport over a taller content child, scrolled by dragging and the mouse wheel,
// clamped to the content, its children clipped to the viewport.
// The content hangs from the viewport's top edge; the scroll view owns its vertical offset.
class ScrollView : public Widget {
public:
    // The scrolled child; the first child with a RectTransform when empty.
    Ref<RectTransform> content;
    float wheelStep = 120;     // canvas units per wheel notch
    float dragThreshold = 24;  // movement that turns a press into a drag

    RectTransform* contentTransform() const;
    // 0 at the top, maxScroll() at the bottom.
    float scrollPosition() const { return position_; }
    float maxScroll() const;
    void SetScrollPosition(float position);
    void ScrollBy(float delta) { SetScrollPosition(position_ + delta); }
    // Hangs the content from the top, as wide as the viewport and h tall.
    void SetContentHeight(float h);

    std::optional<RectF> childClip() const override { return rect(); }
    void LateUpdate() override { SetScrollPosition(position_); }

private:
    float position_ = 0;
};

}  // namespace engine
