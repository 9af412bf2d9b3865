#pragma once
#include "core/Component.h"
#include "core/Ref.h"
#include "core/Vector.h"

namespace engine {

class Canvas;
class Engine;
class GameObject;
class PointerHandler;
class ScrollView;
class Widget;

// The topmost shown raycast target under a canvas point across every canvas: screen canvases
// before world ones, higher sortingOrder first, then the later drawn. nullptr when none.
Widget* HitTest(Engine& engine, Vec2 canvasPoint);
// The component that takes taps for an object: the nearest PointerHandler on it or a parent
// (up to its canvas), or nullptr.
Component* PointerHandlerFor(GameObject* object);

// Delivers the frame's pointer to the UI: a press and release over the same handler is a
// click; a drag that starts over a scroll view scrolls it (and is no click); the wheel scrolls
// the view under the pointer. One per app is enough: only the first shown one acts.
class UiInput : public Component {
public:
    // The object holding one, created (kept across scene loads) if there is none yet.
    static UiInput& Ensure(Engine& engine);

    void Update() override;
    void OnDisable() override;

private:
    void Press(Vec2 p);
    void Move(Vec2 p);
    void Release(Vec2 p);
    void Wheel(Vec2 p, float amount);

    Ref<Component> pressed_;
    Ref<ScrollView> drag_;
    Vec2 pressAt_{};
    float dragFrom_ = 0;
    bool dragging_ = false;
};

}  // namespace engine
