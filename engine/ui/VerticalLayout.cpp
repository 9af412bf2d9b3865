/*
 * Walks the children in order with a running y; inactive ones, those being destroyed and those
 * without a RectTransform take no space.
 */
#include "ui/VerticalLayout.h"

#include "core/GameObject.h"
#include "ui/RectTransform.h"

namespace engine {

void VerticalLayout::Arrange() {
    const RectTransform* own = gameObject().GetComponent<RectTransform>();
    const float width = own ? own->rect().w : 0;
    float y = padding;
    for (Transform* child : transform().children()) {
        GameObject& o = child->gameObject();
        if (!o.activeSelf() || o.destroyRequested()) continue;
        RectTransform* rt = o.GetComponent<RectTransform>();
        if (!rt) continue;
        const float h = rt->size().y;
        rt->SetRect(padding, y, width - 2 * padding, h);
        // With padding 10, spacing 24 and a first height of 50, the second child starts at 84.
        y += h + spacing;
    }
}

}  // namespace engine
