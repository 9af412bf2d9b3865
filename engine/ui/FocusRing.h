#pragma once
#include "core/Color.h"
#include "core/Ref.h"
#include "render/Drawable.h"

namespace engine {

class UiFocus;

// The keyboard focus's ring: a bright band round the focused widget's rect, edged dark on both
// sides so it reads on light and dark alike, drawn over everything and never over the widget
// itself. Kept inside the canvas for a widget as wide as the screen.
class FocusRing : public Drawable {
public:
    static constexpr float kGap = 6;
    static constexpr float kBand = 8;
    static constexpr float kEdge = 3;
    Color band = Color::Hex(0xF2C94C);
    Color edge = Color::Hex(0x1E2420);
    Ref<UiFocus> focus;

    FocusRing() { sortingOrder = 1 << 30; }
    bool screenSpace() const override { return true; }
    void Draw(Renderer& r, const Camera& camera) override;
    // The outer rect of the ring round a widget's rect.
    static RectF Around(RectF widget);
};

}  // namespace engine
