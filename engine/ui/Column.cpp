/*
 * Keeps two cursors, both measured from the area's top edge, that move towards each other as
 * strips are taken from either end.
 */
#include "ui/Column.h"

namespace engine {

RectF Column::Take(float height) {
    const RectF strip{area_.x, area_.y + top_, area_.w, height};
    top_ += height + gap_;
    return strip;
}

RectF Column::TakeBottom(float height) {
    // In an area 100 high with gap 10, TakeBottom(20) returns the strip at 80 and leaves bottom_
    // at 70.
    bottom_ -= height;
    const RectF strip{area_.x, area_.y + bottom_, area_.w, height};
    bottom_ -= gap_;
    return strip;
}

Column& Column::Skip(float height) {
    top_ += height;
    return *this;
}

RectF Column::Rest() const {
    const float h = bottom_ - top_;
    // When the strips have used up the area the cursors meet or cross, and the height stays at 0.
    return {area_.x, area_.y + top_, area_.w, h > 0 ? h : 0};
}

}  // namespace engine
