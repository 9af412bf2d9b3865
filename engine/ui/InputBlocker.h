#pragma once
#include "core/Color.h"
#include "ui/Widget.h"

namespace engine {

// Swallows every tap over its area while shown (a modal panel's backdrop). By default the area
// is its whole canvas; dim darkens what lies beneath.
class InputBlocker : public Widget {
public:
    bool fullScreen = true;
    Color dim = Color::Clear();

    RectF hitRect() const override;
    void Draw(UiDrawContext& ctx) override;
};

}  // namespace engine
