#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace content {

// The menu's background scenery behind the main menu: a tank on a ridge against the dusk.
class MenuSceneryView {
public:
    static engine::GameObject& Build(engine::Engine& engine, engine::GameObject& canvas);
};

}  // namespace content
