#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/PadControl.h"

namespace engine {

class Input;

// What the game controllers hold, turned into the keys they stand for. A key stays down while any
// controller holds it; a direction (the D-pad or the stick) held goes down again after
// kRepeatDelay and then every kRepeatInterval, like an arrow key held on a keyboard; a controller
// that goes lets go of all it held. Controllers are told apart by an id of the caller's choice.
class PadInput {
public:
    static constexpr float kRepeatDelay = 0.4f;
    static constexpr float kRepeatInterval = 0.125f;
    // The stick, as a share of its full lean: a direction goes down when the stick leans past
    // half way, and comes up only when it falls back into the dead zone in the middle, so a hand
    // that trembles around half way does not press again and again.
    static constexpr float kStickPress = 0.5f;
    static constexpr float kDeadZone = 0.3f;

    void Press(Input& in, int32_t pad, PadControl control);
    void Release(Input& in, int32_t pad, PadControl control);
    // One axis of the left stick, from -1 to 1 (x to the right, y down).
    void StickAxis(Input& in, int32_t pad, bool vertical, float value);
    // The controller is gone: everything it held comes up.
    void Remove(Input& in, int32_t pad);
    // Once a frame, before the frame's events, with the real time since the last frame: held
    // directions repeat.
    void Tick(Input& in, float dt);

    bool Holds(int32_t pad, PadControl control) const;

private:
    struct Held {
        int32_t pad;
        PadControl control;
        float untilRepeat;
    };
    struct Stick {
        float x = 0, y = 0;
        std::optional<PadControl> leaning;
    };

    bool KeyHeldByAny(Key key) const;
    static std::optional<PadControl> Lean(const Stick& stick);

    std::vector<Held> held_;
    std::map<int32_t, Stick> sticks_;
};

}  // namespace engine
