/*
 * Turns pointer positions into a whole value and keeps the fill and knob in step with it. A press
 * starts a drag, Update feeds it the held pointer's position, and the release sets the value a
 * last time. All three go through SetValue, which stores and shows the value before it notifies,
 * and notifies only when the clamped value differs.
 */
#include "ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "core/Engine.h"
#include "platform/Input.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UiStyle.h"

namespace engine {

int32_t Slider::Clamp(int32_t value) const {
    // std::clamp needs its low bound no higher than its high one, so a reversed range collapses to
    // minValue.
    return std::clamp(value, minValue, std::max(minValue, maxValue));
}

void Slider::SetValue(int32_t value) {
    const int32_t was = value_;
    SetValueWithoutNotify(value);
    if (value_ != was && onValueChanged) onValueChanged(value_);
}

void Slider::SetValueWithoutNotify(int32_t value) {
    value_ = Clamp(value);
    Show();
}

int32_t Slider::ValueAt(Vec2 p) const {
    const RectF r = rect();
    if (r.w <= 0 || maxValue <= minValue) return minValue;
    const float across = std::clamp((p.x - r.x) / r.w, 0.f, 1.f);
    // Over 0 to 10, a point 150 into a rect 200 wide gives 0.75, then 7.5, which lround takes to
    // 8.
    return Clamp(minValue + static_cast<int32_t>(std::lround(across * static_cast<float>(maxValue - minValue))));
}

RectF Slider::hitRect() const {
    const RectF r = rect();
    const float grow = std::max(0.f, (UiStyle::kMinButtonHeight - r.h) / 2);
    return {r.x, r.y - grow, r.w, r.h + 2 * grow};
}

void Slider::OnPointerDown(Vec2 p) {
    dragging_ = true;
    SetValue(ValueAt(p));
}

void Slider::OnPointerUp(Vec2 p) {
    if (dragging_) SetValue(ValueAt(p));
    dragging_ = false;
}

void Slider::Update() {
    if (!dragging_) return;
    const Input& input = engine().input();
    if (!input.pointerHeld()) {
        dragging_ = false;
        return;
    }
    SetValue(ValueAt(input.pointerPosition()));
}

void Slider::Show() {
    // At least 1, so an empty range does not divide by zero.
    const float span = static_cast<float>(std::max(1, maxValue - minValue));
    const float across = static_cast<float>(value_ - minValue) / span;
    if (Image* f = fill.get()) {
        f->fillMethod = Image::FillMethod::Horizontal;
        f->fillAmount = across;
    }
    if (RectTransform* k = knob.get()) k->Place({across, 0.5f}, {0, 0}, k->size(), {0.5f, 0.5f});
}

}  // namespace engine
