#pragma once
#include <vector>

#include "core/Ref.h"
#include "render/Renderer.h"

namespace engine {

class Component;
class Engine;
class GameObject;

// One place the keyboard focus can stand: a handler that takes taps (a button, a list row, a
// map's territory), where it stands, and the object that names it (for scripts and tests).
struct FocusTarget {
    Ref<Component> handler;
    Ref<GameObject> object;
    RectF rect{};
    // Marked as its panel's main action.
    bool main = false;
    int priority = 0;

    bool Same(const FocusTarget& other) const {
        return handler.get() == other.handler.get() && object.get() == other.object.get();
    }
};

// What the keys can reach: exactly what a tap could press now. A handler counts when it is shown,
// takes the focus, and a tap on it reaches it, not a panel in front of it; a list row scrolled out
// of its view counts when the view itself is not covered (it is scrolled to when focused).
class FocusTargets {
public:
    // Every reachable place, in reading order.
    static std::vector<FocusTarget> Collect(Engine& engine);
    // The places of one handler (none when it cannot be reached).
    static std::vector<FocusTarget> Of(Engine& engine, Component& handler);
    // Presses the place as a tap on its middle would: down, up, click.
    static void Press(const FocusTarget& target);
    // Presses the handler's first place like a tap; false when a tap could not reach it now.
    static bool PressIfReachable(Engine& engine, Component& handler);
};

}  // namespace engine
