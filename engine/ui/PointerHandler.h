#pragma once
#include <vector>

#include "core/Ref.h"
#include "core/Vector.h"
#include "render/Renderer.h"

namespace engine {

class GameObject;

// One place the keyboard focus can stand on a handler that offers several things to press (the
// territories of a map drawn as one picture): where it stands, and the object that names it.
struct FocusStop {
    RectF rect;
    Ref<GameObject> object;
};

// Mixed into a component that reacts to taps on its object's widgets (or their children's).
// A tap is a press and a release over the same handler.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    // The pointer went down over this handler.
    virtual void OnPointerDown(Vec2 /*canvasPoint*/) {}
    // The pointer that went down here came up (anywhere) or the press turned into a drag.
    virtual void OnPointerUp(Vec2 /*canvasPoint*/) {}
    // Press and release both over this handler.
    virtual void OnPointerClick(Vec2 /*canvasPoint*/) {}
    // Whether taps reaching it do anything; a handler that says no still swallows them.
    virtual bool acceptsPointer() const { return true; }
    // Whether the keyboard focus may stand on it (a key then taps it at the focus's middle).
    virtual bool focusable() const { return acceptsPointer(); }
    // The places the focus stands on it, each tapped at its middle; empty for the one place its
    // widget's rect is.
    virtual std::vector<FocusStop> focusStops() const { return {}; }
};

}  // namespace engine
