#pragma once
#include <cstdint>
#include <functional>

#include "core/Ref.h"
#include "ui/PointerHandler.h"
#include "ui/Widget.h"

namespace engine {

class Image;
class RectTransform;

// A horizontal slider over a whole range: a press on the track sets the value under the finger,
// and the value follows the finger while it is held, wherever it moves. The fill image (filled
// from the left) and the knob show the value.
class Slider : public Widget, public PointerHandler {
public:
    int32_t minValue = 0;
    int32_t maxValue = 100;
    bool interactable = true;
    Ref<Image> fill;
    // Placed with its centre on the value across the slider's rect.
    Ref<RectTransform> knob;
    // Runs with the new value each time the value changes, by the finger or by SetValue.
    std::function<void(int32_t)> onValueChanged;

    int32_t value() const { return value_; }
    // Clamped to the range.
    void SetValue(int32_t value);
    // Shows a value that comes from elsewhere without running onValueChanged.
    void SetValueWithoutNotify(int32_t value);
    // The value under a canvas point: its place across the rect, rounded, clamped to the range.
    int32_t ValueAt(Vec2 canvasPoint) const;
    bool dragging() const { return dragging_; }

    // The track is thin; a finger's height around it takes the press.
    RectF hitRect() const override;
    void OnPointerDown(Vec2 p) override;
    void OnPointerUp(Vec2 p) override;
    bool acceptsPointer() const override { return interactable; }

    // Shows the value it starts with.
    void Start() override { Show(); }
    // Follows the held finger.
    void Update() override;
    // Hidden mid-drag: the drag is over.
    void OnDisable() override { dragging_ = false; }

private:
    int32_t Clamp(int32_t value) const;
    void Show();

    int32_t value_ = 0;
    bool dragging_ = false;
};

}  // namespace engine
