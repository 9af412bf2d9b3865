#pragma once

namespace engine {
class Engine;
}

namespace content {

struct GameContent;

// Scene 0 for now: the run's services (store, sound, notices) and a small menu with a way into
// a contract battle and a siege with a fixed starting team.
void BuildMenuScene(engine::Engine& engine, const GameContent& content);

}  // namespace content
