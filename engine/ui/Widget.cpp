/*
 * Reads a widget's geometry from its object's RectTransform, so even the const rect() may add that
 * component.
 */
#include "ui/Widget.h"

#include "core/GameObject.h"
#include "ui/RectTransform.h"

namespace engine {

RectTransform& Widget::rectTransform() const {
    if (auto* r = GetComponent<RectTransform>()) return *r;
    return gameObject().AddComponent<RectTransform>();
}

RectF Widget::rect() const {
    return rectTransform().rect();
}

RectF Widget::hitRect() const {
    return rect();
}

}  // namespace engine
