#pragma once
#include <string>

#include "platform/PadControl.h"

namespace engine {

// A game controller a script plugs in and plays with. The game takes it like any other: what it
// does reaches the game at the next frame's events.
class VirtualPad {
public:
    virtual ~VirtualPad() = default;
    // Empty on success, else what went wrong.
    virtual std::string Plug() = 0;
    virtual std::string Unplug() = 0;
    virtual bool plugged() const = 0;
    // A button (not one of the stick's directions) down or up.
    virtual void SetButton(PadControl button, bool down) = 0;
    // The left stick at x, y, each from -1 to 1 (x to the right, y down); 0, 0 is let go.
    virtual void SetStick(float x, float y) = 0;
};

}  // namespace engine
