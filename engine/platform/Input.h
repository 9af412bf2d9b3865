#pragma once
#include <cstdint>
#include <string>
#include <unordered_set>

#include "core/Vector.h"

namespace engine {

// Keys the game and the tools ask about. Escape is the phone's back key.
enum class Key : int32_t {
    Unknown = 0,
    Escape,
    Return,
    Space,
    Backspace,
    Tab,
    LeftControl,
    RightControl,
    LeftShift,
    F11,
    F12,
    Left,
    Right,
    Up,
    Down,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
};

// Name as scripts write it ("escape", "m", "lctrl", ...); Key::Unknown when not known.
Key KeyFromName(const std::string& name);

// The per-frame input state. The backend and automation feed it; game code only reads it.
class Input {
public:
    void BeginFrame();

    void PressKey(Key key);
    void ReleaseKey(Key key);
    // A held key goes down again this frame without coming up, as a key held on a keyboard
    // repeats; a key not held is left alone.
    void RepeatKey(Key key);
    bool GetKeyDown(Key key) const { return down_.count(key) > 0; }
    bool GetKey(Key key) const { return held_.count(key) > 0; }
    bool GetKeyUp(Key key) const { return up_.count(key) > 0; }

    // One pointer for mouse and touch, in canvas units (1080 x 1920, origin top-left).
    void PointerDown(Vec2 canvasPoint);
    void PointerMove(Vec2 canvasPoint);
    void PointerUp(Vec2 canvasPoint);
    void Scroll(float amount) {
        scroll_ += amount;
        any_ = true;
    }
    Vec2 pointerPosition() const { return pointer_; }
    bool pointerHeld() const { return pointerHeld_; }
    bool pointerWentDown() const { return pointerDown_; }
    bool pointerWentUp() const { return pointerUp_; }
    Vec2 pointerPressPosition() const { return pressPosition_; }
    float scrollDelta() const { return scroll_; }
    // Anything came in this frame: a key, the pointer or the wheel.
    bool anyThisFrame() const { return any_; }

private:
    std::unordered_set<Key> down_, held_, up_;
    Vec2 pointer_{};
    Vec2 pressPosition_{};
    bool pointerHeld_ = false;
    bool pointerDown_ = false;
    bool pointerUp_ = false;
    float scroll_ = 0;
    bool any_ = false;
};

}  // namespace engine
