#pragma once
#include "render/Renderer.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace content {

struct GameContent;

// The tutorial's picture of a tank's statistics: a starting tank drawn beside its six stats, each
// named as the tutorial's text names it, with its value and a segmented bar against the range of
// every tank kind. Built hidden in area under parent; returns its root "TankExplain".
class TankExplainView {
public:
    // The tank shown: a starting tank, so the numbers are ones the player has.
    static constexpr const char* kShownKind = "T-34-76";

    static engine::GameObject& Build(engine::Engine& engine, engine::GameObject& parent, engine::RectF area,
                                     const GameContent& content);
};

}  // namespace content
