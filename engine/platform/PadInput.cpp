/*
 * Turns controller events into key presses, repeats and releases on Input. The list of held
 * controls is the shared state: Press and Release change it, and a key comes up only when no entry
 * maps to it any more. Stick movement is first reduced to at most one direction per controller,
 * which then goes through the same Press and Release as a button.
 */
#include "platform/PadInput.h"

#include <algorithm>
#include <cmath>

#include "platform/Input.h"

namespace engine {

bool PadInput::Holds(int32_t pad, PadControl control) const {
    return std::any_of(held_.begin(), held_.end(), [&](const Held& h) { return h.pad == pad && h.control == control; });
}

bool PadInput::KeyHeldByAny(Key key) const {
    return std::any_of(held_.begin(), held_.end(), [&](const Held& h) { return PadBindingOf(h.control).key == key; });
}

void PadInput::Press(Input& in, int32_t pad, PadControl control) {
    if (Holds(pad, control)) return;
    const Key key = PadBindingOf(control).key;
    // A second press of a key another control already holds is still a press.
    if (KeyHeldByAny(key)) {
        in.RepeatKey(key);
    } else {
        in.PressKey(key);
    }
    // Added only after the check above, which would otherwise find this very press and never send
    // a first PressKey.
    held_.push_back({pad, control, kRepeatDelay});
}

void PadInput::Release(Input& in, int32_t pad, PadControl control) {
    const auto before = held_.size();
    std::erase_if(held_, [&](const Held& h) { return h.pad == pad && h.control == control; });
    // Nothing was erased, so this control was not down and its key is left alone.
    if (held_.size() == before) return;
    const Key key = PadBindingOf(control).key;
    if (!KeyHeldByAny(key)) in.ReleaseKey(key);
}

std::optional<PadControl> PadInput::Lean(const Stick& stick) {
    auto along = [&](PadControl d) {
        switch (d) {
            case PadControl::StickUp:
                return -stick.y;
            case PadControl::StickDown:
                return stick.y;
            case PadControl::StickLeft:
                return -stick.x;
            default:
                return stick.x;
        }
    };
    // The way it leans most; across its middle it leans nowhere.
    const PadControl most = std::abs(stick.x) > std::abs(stick.y)
                                ? (stick.x > 0 ? PadControl::StickRight : PadControl::StickLeft)
                                : (stick.y > 0 ? PadControl::StickDown : PadControl::StickUp);
    if (stick.leaning) {
        // Turning needs the new way past kStickPress. Leaning right with x 0.35 and y 0.45 stays
        // right; at x 0.45 and y 0.55 it becomes down.
        const bool turned = most != *stick.leaning && along(most) >= kStickPress;
        if (!turned && along(*stick.leaning) >= kDeadZone) return stick.leaning;
    }
    if (along(most) >= kStickPress) return most;
    return std::nullopt;
}

void PadInput::StickAxis(Input& in, int32_t pad, bool vertical, float value) {
    // A controller not seen before starts with a centred stick. The other axis keeps its last
    // value, as events bring one axis at a time.
    Stick& stick = sticks_[pad];
    (vertical ? stick.y : stick.x) = std::clamp(value, -1.f, 1.f);
    const std::optional<PadControl> now = Lean(stick);
    if (now == stick.leaning) return;
    if (stick.leaning) Release(in, pad, *stick.leaning);
    stick.leaning = now;
    if (now) Press(in, pad, *now);
}

void PadInput::Remove(Input& in, int32_t pad) {
    // Copied out first, because Release erases from held_ and would upset a loop over it.
    std::vector<PadControl> held;
    for (const Held& h : held_) {
        if (h.pad == pad) held.push_back(h.control);
    }
    for (PadControl control : held) Release(in, pad, control);
    sticks_.erase(pad);
}

void PadInput::Tick(Input& in, float dt) {
    for (Held& h : held_) {
        const PadBinding& binding = PadBindingOf(h.control);
        if (!binding.repeats) continue;
        h.untilRepeat -= dt;
        // A hair's grace, so frames that add up to the delay in rounded steps reach it.
        if (h.untilRepeat > 1e-4f) continue;
        in.RepeatKey(binding.key);
        // After a long frame the next repeat still waits its interval: no burst to catch up.
        h.untilRepeat += kRepeatInterval;
        if (h.untilRepeat <= 1e-4f) h.untilRepeat = kRepeatInterval;
    }
}

}  // namespace engine
