#pragma once
#include "render/Renderer.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace content {

// The tutorial's picture of the shot menu's indicators: its three icons as the menu draws them
// (aim, damage, penetration), each in its three readings from worst to best with what it tells,
// and how their fill and colour read. Built hidden in area under parent; returns its root
// "ShootExplain".
class ShootExplainView {
public:
    static engine::GameObject& Build(engine::Engine& engine, engine::GameObject& parent, engine::RectF area);
};

}  // namespace content
