#pragma once
#include <optional>

#include "core/Component.h"
#include "render/Renderer.h"

namespace engine {

class RectTransform;
class UiDrawContext;

// Base of everything drawn or tapped on a canvas. The rect comes from the object's
// RectTransform (added on first use when the object has none).
class Widget : public Component {
public:
    // Taken into account by hit testing: the topmost target under a tap receives it (or the
    // nearest parent that handles taps), whatever lies beneath.
    bool raycastTarget = true;

    RectTransform& rectTransform() const;
    RectF rect() const;
    // The area that catches taps; the rect unless a widget says otherwise.
    virtual RectF hitRect() const;
    // Drawn by its canvas, parents before children, in child order.
    virtual void Draw(UiDrawContext& /*ctx*/) {}
    // When set, this object's children are drawn and hit only inside it.
    virtual std::optional<RectF> childClip() const { return std::nullopt; }
};

}  // namespace engine
