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
// the view under the pointer. One per engine is enough: the engine holds the one that acts (the
// first shown); another waits until that one is hidden or gone.
class UiInput : public Component {
public:
    // The acting one, or a new one (kept across scene loads) when there is none yet.
    static UiInput& Ensure(Engine& engine);

    // Takes the engine's slot when it is free.
    void OnEnable() override;
    void Update() override;
    // A press in progress ends without a click; the slot is given up.
    void OnDisable() override;

private:
    // Whether this one acts, taking the slot when it is free.
    bool Acts();
    // What a press at p takes: the handler and the scroll view under it now.
    struct Aim {
        Ref<Component> handler;
        Ref<ScrollView> scroll;
    };
    Aim AimAt(Vec2 p);
    void Press(Vec2 p, const Aim& aim);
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
