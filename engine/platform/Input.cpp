/*
 * Collects key, pointer and wheel events into state that is read once per frame. BeginFrame must
 * run before the frame's events: it clears the edges and the scroll but keeps what is held and
 * where the pointer is. A key pressed and released within one frame shows both edges, though it is
 * no longer held.
 */
#include "platform/Input.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace engine {

Key KeyFromName(const std::string& raw) {
    std::string name = raw;
    // Taken as unsigned char because tolower is undefined for negative values, which a plain char
    // may hold.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    static const std::map<std::string, Key> named = {
        {"escape", Key::Escape},
        {"esc", Key::Escape},
        {"back", Key::Escape},
        {"return", Key::Return},
        {"enter", Key::Return},
        {"space", Key::Space},
        {"backspace", Key::Backspace},
        {"tab", Key::Tab},
        {"lctrl", Key::LeftControl},
        {"leftcontrol", Key::LeftControl},
        {"rctrl", Key::RightControl},
        {"lshift", Key::LeftShift},
        {"f11", Key::F11},
        {"f12", Key::F12},
        {"left", Key::Left},
        {"right", Key::Right},
        {"up", Key::Up},
        {"down", Key::Down},
    };
    if (auto it = named.find(name); it != named.end()) return it->second;
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
        // Relies on A to Z standing together and in order in Key: "m" is 12 places after A. The
        // digits below need the same.
        return static_cast<Key>(static_cast<int32_t>(Key::A) + (name[0] - 'a'));
    }
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        return static_cast<Key>(static_cast<int32_t>(Key::Num0) + (name[0] - '0'));
    }
    return Key::Unknown;
}

void Input::BeginFrame() {
    down_.clear();
    up_.clear();
    pointerDown_ = false;
    pointerUp_ = false;
    scroll_ = 0;
    any_ = false;
}

void Input::PressKey(Key key) {
    any_ = true;
    // A second press without a release gives no new down edge; RepeatKey is the way to get one.
    if (!held_.count(key)) down_.insert(key);
    held_.insert(key);
}

void Input::ReleaseKey(Key key) {
    any_ = true;
    if (held_.erase(key)) up_.insert(key);
}

void Input::RepeatKey(Key key) {
    if (!held_.count(key)) return;
    any_ = true;
    down_.insert(key);
}

void Input::PointerDown(Vec2 p) {
    any_ = true;
    pointer_ = p;
    pressPosition_ = p;
    // A press while the pointer is already held moves the press position but is not a new press.
    if (!pointerHeld_) pointerDown_ = true;
    pointerHeld_ = true;
}

void Input::PointerMove(Vec2 p) {
    any_ = true;
    pointer_ = p;
}

void Input::PointerUp(Vec2 p) {
    any_ = true;
    pointer_ = p;
    if (pointerHeld_) pointerUp_ = true;
    pointerHeld_ = false;
}

}  // namespace engine
