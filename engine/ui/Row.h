#pragma once
#include "render/Renderer.h"
#include "ui/UiStyle.h"

namespace engine {

// Hands out the boxes of an area from the left (and from the right), each as tall as the area and
// a gap apart: a line of buttons, a caption and its value.
class Row {
public:
    explicit Row(RectF area, float gap = UiStyle::kGrid) : area_(area), gap_(gap), right_(area.w) {}

    // The next box right of those taken, then the gap.
    RectF Take(float width);
    // The next box left of those taken from the right, then the gap left of it.
    RectF TakeRight(float width);
    // Leaves extra space before the next box from the left.
    Row& Skip(float width);
    // What lies between the boxes taken from the left and from the right.
    RectF Rest() const;

private:
    RectF area_;
    float gap_;
    float left_ = 0;
    float right_;
};

}  // namespace engine
