#pragma once
#include "render/Renderer.h"
#include "ui/UiStyle.h"

namespace engine {

// Hands out the strips of an area from the top down (and from the bottom up, for what sits at
// the foot of a panel), each as wide as the area and a gap apart, so a panel's widgets are laid
// out by their heights alone.
class Column {
public:
    explicit Column(RectF area, float gap = UiStyle::kGrid) : area_(area), gap_(gap), bottom_(area.h) {}

    // The next strip under those taken, then the gap.
    RectF Take(float height);
    // The next strip above those taken from the bottom, then the gap above it.
    RectF TakeBottom(float height);
    // Leaves extra space before the next strip from the top.
    Column& Skip(float height);
    // What lies between the strips taken from the top and from the bottom.
    RectF Rest() const;

private:
    RectF area_;
    float gap_;
    float top_ = 0;
    float bottom_;
};

}  // namespace engine
