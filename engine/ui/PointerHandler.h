#pragma once
#include "core/Vector.h"

namespace engine {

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
};

}  // namespace engine
