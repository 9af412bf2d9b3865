#pragma once
#include "render/Renderer.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace content {

// The tutorial's picture of the critical hits: a health bar with the three icons under it, as the
// battle draws them, then each icon with its name and what it does. Built hidden in area under
// parent; returns its root "CriticalHitsExplain".
class CriticalHitsExplainView {
public:
    static engine::GameObject& Build(engine::Engine& engine, engine::GameObject& parent, engine::RectF area);
};

}  // namespace content
