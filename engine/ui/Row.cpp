/*
 * Moves a left and a right cursor across the area as boxes are taken, without checking whether
 * they cross.
 */
#include "ui/Row.h"

namespace engine {

RectF Row::Take(float width) {
    const RectF box{area_.x + left_, area_.y, width, area_.h};
    left_ += width + gap_;
    return box;
}

RectF Row::TakeRight(float width) {
    right_ -= width;
    const RectF box{area_.x + right_, area_.y, width, area_.h};
    right_ -= gap_;
    return box;
}

Row& Row::Skip(float width) {
    left_ += width;
    return *this;
}

// Once the cursors have crossed, the width is 0 rather than negative.
RectF Row::Rest() const {
    const float w = right_ - left_;
    return {area_.x + left_, area_.y, w > 0 ? w : 0, area_.h};
}

}  // namespace engine
